// Pixel-identity check of the frame renderer (the software painter) against the Qt reference adapter.
#pragma once

// Renders every benchmark scene both ways (same random sequence) and reports differences on
// stderr; returns the number of scenes whose pictures differ.
int verifyAdapterMatchesReference();
