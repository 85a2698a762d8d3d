/*
 * Registers the UI's components with an application and hooks pointer input, canvas fitting and
 * layout into its phases.
 */
#include "engine/ui/install_ui.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/fitters.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/world_graphics.h"

namespace engine {

void InstallUi(Application& application) {
    application.Register<Rect, Canvas, WorldCanvas, CanvasGroup, Mask, Image, Text, WorldSprite, WorldText>();
    application.Register<Button, Toggle, Slider, Dropdown, DropdownList, LanguagePicker, ScrollView, Joystick>();
    application.Register<RowLayout, ColumnLayout, GridLayout, LayoutElement, SafeArea, AspectFitter, TextFitter>();

    application.On(Phase::Input, DispatchPointerEvents);
    // Canvases are fitted first because layouts measure rects inside them. Coming after the
    // cameras lets camera canvases take the poses of this frame.
    application.On(Phase::AfterCameras, [] {
        Canvas::FitAll();
        Layout::ArrangeAll();
    });
    Localization::onLanguageChanged.Add(Layout::Invalidate);
}

}  // namespace engine
