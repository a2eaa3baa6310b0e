// Included last by every game source: chance, time, files and the window come only through
// the kit, and strings are copied and formatted only with a bound, so these names may not
// appear after it.
#pragma once

#pragma GCC poison rand srand random srandom rand_r drand48
#pragma GCC poison time clock gettimeofday clock_gettime
#pragma GCC poison system_clock steady_clock high_resolution_clock
#pragma GCC poison fopen freopen tmpfile popen system
#pragma GCC poison strcpy strcat sprintf vsprintf gets
#pragma GCC poison SDL_Init SDL_Quit SDL_CreateWindow SDL_PollEvent SDL_GetTicks SDL_Delay
#pragma GCC poison Mix_OpenAudio Mix_LoadWAV Mix_PlayChannel
#if defined(SDL_h_) || defined(SDL_MIXER_H_)
#error "SDL belongs to the SDL backend alone; game code talks to the kit"
#endif
