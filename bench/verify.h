// Pixel-identity check of the frame renderer (the software painter) and of the Qt adapter against the reference adapter.
#pragma once

// Renders every benchmark scene each way (same random sequence) and reports differences on
// stderr; returns the number of scenes whose pictures differ.
int verifyAdapterMatchesReference();
