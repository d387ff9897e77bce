#pragma once

namespace engine {

// Easing curves: progress 0..1 in, eased progress out. Every curve maps 0 to exactly 0 and
// 1 to exactly 1; Back and Elastic leave 0..1 in between on purpose.
using EaseFn = float (*)(float);

namespace Ease {
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t); // what a tween uses unless told otherwise
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
float InElastic(float t);
float OutElastic(float t);
} // namespace Ease

} // namespace engine
