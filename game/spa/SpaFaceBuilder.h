#pragma once

namespace game {

class SpaScript;

// The girl's close-up with everything the spa works on: pimples, stray brow hairs under the brow
// mask, dirt patches with their foam, dark circles, blackheads, the cream layer, the cucumber
// areas, and the drop hints that belong to them. Wires the face and target fields of `spa`.
void BuildSpaFace(SpaScript& spa);

} // namespace game
