/*
 * Each helper hands TweenProperty the getter and setter of one UI property, along with the target
 * value and the duration, and returns the resulting Tween to the caller.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

// The type of the reference picks the overload: this one moves the alpha of a whole group, the
// next that of a single graphic.
inline Tween TweenAlpha(const Ref<CanvasGroup>& group, float to, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

inline Tween TweenAlpha(const Ref<Graphic>& graphic, float to, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

// Takes the target as a whole colour, with its alpha.
inline Tween TweenColor(const Ref<Graphic>& graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

inline Tween TweenFillAmount(const Ref<Image>& image, float to, float seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

inline Tween TweenAnchoredPosition(const Ref<Rect>& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, seconds);
}

inline Tween TweenSizeDelta(const Ref<Rect>& rect, Vec2 to, float seconds) {
    return TweenProperty(rect, &Rect::SizeDelta, &Rect::SetSizeDelta, to, seconds);
}

}  // namespace engine
