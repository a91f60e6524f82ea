// Profiling mode: renders frames of one scene (or floor copies) between callgrind markers.
#pragma once

#include <string_view>

// `spec` is NAME:COUNT, NAME:COUNT:changing or NAME:COUNT:qt (through the Qt reference adapter; :reference says the
// same), NAME a frame scene or "floor"; returns the exit status.
int renderFramesForProfile(std::string_view spec);
