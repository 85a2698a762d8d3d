#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/review.h"

/// Asks for stars. A low rating just closes it; a high one goes on to the platform's review or the store page.
class RateUsPanel : public engine::Component {
public:
    static constexpr float DELAY_CLOSE = 0.7f;

    static void Describe(engine::Fields<RateUsPanel>& fields);

    /// Lights this many stars and shows the rating buttons.
    void OnClickStart(int count);
    void OnClickLittleStars();
    void OnClickManyStars();
    void OnClickBack();

private:
    void BeforeFirstFrame() override;
    engine::Routine CloseSoon();
    void Close();
    void LaunchReview();
    void OpenStorePage();

    engine::Ref<engine::Object> _window;
    std::string _googlePlayUrl;
    std::vector<engine::Ref<engine::Image>> _imagesStar;
    engine::Ref<engine::Sprite> _whiteSprite;  ///< Of a chosen star.
    engine::Ref<engine::CanvasGroup> _alphaBtn;

    engine::RoutineHandle _delayClose;
    std::optional<platform::ReviewInfo> _reviewInfo;
};
