#pragma once

#include <string>
#include <utility>

#include "engine/engine.h"

namespace engine {
class CanvasGroup;
class Image;
class LayoutElement;
class Text;
class Texture;
using Sprite = Texture;
}  // namespace engine

/// One row of the leaderboard: an entry, or the line where a league begins.
class InfoHeroDashboardPanel : public engine::Component {
public:
    static constexpr const char* COPY = "COPY";

    static void Describe(engine::Fields<InfoHeroDashboardPanel>& fields);

    void Init(const std::string& name, int points, int index, bool isPlayer, const std::string& playerLocalizedName);
    void SetPoints(int points);
    void SetPointsNew(int points);
    /// Places gained, or lost.
    void SetPositionAdd(int numberAdd, bool isDown);
    void SetNumberDashboard(int number);
    void SetLeague(engine::Color circle, const engine::Ref<engine::Sprite>& cup);
    void SetImg(const engine::Ref<engine::Sprite>& portrait);
    void HideDashboard();
    void ShowDashboard();
    void HideArrow();
    /// Destroys what the row shows.
    void DeletePanelInfo();
    /// Takes over what another row shows.
    void SetParam(InfoHeroDashboardPanel& other);
    /// Takes the size that its layout element asks for.
    void Resize();

    int Points() const { return _points; }
    /// Its entry's place on the board, from 0 at the top, as it was when the row was made.
    int Index() const { return _index; }
    const std::string& GetName() const { return _nameInfo; }
    void SetName(std::string name) { _nameInfo = std::move(name); }
    bool IsRanking() const { return _isRanking; }
    const engine::Ref<engine::Object>& InfoPanel() const { return _infoPanel; }

private:
    void ShowPoints();

    engine::Ref<engine::Object> _infoPanel;
    engine::Ref<engine::Image> _panelhero;
    engine::Ref<engine::Image> _cupHero;
    engine::Ref<engine::Object> _arrow;                 ///< Optional.
    engine::Ref<engine::LayoutElement> _layoutElement;  ///< Optional.
    engine::Ref<engine::Sprite> _spritePanelHero;
    engine::Color _colorPanelPlayer = engine::WHITE;
    engine::Ref<engine::Text> _pointsText;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _numberDashboard;    ///< Optional.
    engine::Ref<engine::Text> _numberPositionAdd;  ///< Optional.
    bool _isRanking = false;                       ///< A league's line.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _imgHero;     ///< Optional.
    engine::Ref<engine::Image> _circleHero;  ///< Optional.

    int _points = 0;
    int _index = 0;
    std::string _nameInfo;
};
