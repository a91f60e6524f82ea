// The floor page of the web benchmark: one 240 x 320 picture put on a canvas.
"use strict";
const context = document.getElementById("screen").getContext("2d", { alpha: false });
const image = context.createImageData(240, 320);
for (let i = 3; i < image.data.length; i += 4) image.data[i] = 255;
context.putImageData(image, 0, 0);
