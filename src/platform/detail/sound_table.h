// The kit's sound handles over the backend's sound ids. Internal to the kit.
#pragma once

namespace kit::detail {
void ReleaseSoundTable();
}  // namespace kit::detail
