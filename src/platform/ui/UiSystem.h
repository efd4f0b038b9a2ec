#pragma once
// Internal: hooks the canvases into the frame, once per process (the first canvas to wake does
// it): the rendering phase lays out and draws them, and the pointer reaches them before the
// world's colliders (WidgetPointer.h).
//
// The rendering phase, in order: every active layout group lays out (innermost first), every
// active slider anchors its fill and handle, every active selectable tints its graphic; then, while
// the render queue collects (RenderQueue.h), every graphic beneath an enabled canvas submits its commands (space Screen, layer = the canvas
// sortingOrder, order = drawing order, one step per command), so later siblings draw on top.
namespace engine::detail {

void InstallUiSystem();
// The rendering phase's interface work (above).
void RenderCanvases();

}  // namespace engine::detail
