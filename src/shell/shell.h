// The program as the entry point runs it: start-up, title loop, shutdown.
#pragma once

// Runs the whole game on the installed backend; returns the process's exit code.
int RunGame();
