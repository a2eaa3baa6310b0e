// The kit's sound handles over the backend's sound ids. Internal to the kit.
#pragma once

namespace kit::detail {
void ReleaseSoundTable();
// Frees the buffer that sound loads read their files into (kept from one load to the next).
void ReleaseSoundReadBuffer();
}  // namespace kit::detail
