// Profiling mode: renders frames of one scene (or floor copies) between callgrind markers.
#pragma once

#include <string_view>

// `spec` is NAME:COUNT or NAME:COUNT:reference (through the plain adapter), NAME a frame scene
// or "floor"; returns the exit status.
int renderFramesForProfile(std::string_view spec);
