#pragma once
// The notation sketches of the composite section beside the geometry grids: a steel I-section under a reinforced
// concrete slab, with the areas, the centroids, the extreme fibres and the lever arms that the grids report. The
// sketch of a slab on profiled decking adds the ribs with the slab, rib and total heights. Fixed pictures: they
// show the notation, not the beam being designed.
#include <QImage>

namespace dorvant {

enum class SketchSlab { flat, on_decking };

// Draws the sketch over the whole image (white background).
void DrawCompositeSectionSketch(QImage& image, SketchSlab slab);

}  // namespace dorvant
