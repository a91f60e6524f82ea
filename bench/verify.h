// Pixel-identity check of the window's painter adapter against the reference adapter.
#pragma once

// Renders every benchmark scene both ways (same random sequence) and reports differences on
// stderr; returns the number of scenes whose pictures differ.
int verifyAdapterMatchesReference();
