// Pixel-identity check of the window's painter adapter and of the software painter against the reference adapter.
#pragma once

// Renders every benchmark scene each way (same random sequence) and reports differences on
// stderr; returns the number of scenes whose pictures differ.
int verifyAdapterMatchesReference();
