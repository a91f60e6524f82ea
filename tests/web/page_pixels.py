"""JavaScript the browser tests evaluate in the page: a PNG data URL decoded to its pixels."""

# `pixels(url)`: the picture's width, height and RGBA bytes, for an expression that defines it first.
DECODE_PIXELS = """const pixels = async (url) => {
    const img = new Image(); img.src = url; await img.decode();
    const c = document.createElement("canvas"); c.width = img.width; c.height = img.height;
    const g = c.getContext("2d"); g.drawImage(img, 0, 0);
    return { w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data };
  };"""
