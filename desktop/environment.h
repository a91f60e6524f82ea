// Process environment fix-ups made before the toolkit starts.
#pragma once

// Gives the toolkit a private runtime directory when XDG_RUNTIME_DIR is unset (headless
// machines, CI), so it starts without a warning on stderr.
void ensureRuntimeDir();
