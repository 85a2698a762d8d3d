/*
 * Fills and changes one leaderboard row through references to its labels and images. `Init()` sets
 * the entry's data and marks the player's row, and the setters then update single parts.
 * `SetParam()` lets one row adopt another's visible panel while keeping its own data. Most parts
 * are checked for null, so rows built with fewer parts can share this code.
 */
#include "gym/battles/info_hero_dashboard_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

using namespace engine;

void InfoHeroDashboardPanel::Describe(Fields<InfoHeroDashboardPanel>& fields) {
    using Self = InfoHeroDashboardPanel;
    fields.Add("_infoPanel", &Self::_infoPanel)
        .Add("_panelhero", &Self::_panelhero)
        .Add("_cupHero", &Self::_cupHero)
        .Add("_arrow", &Self::_arrow)
        .Add("_layoutElement", &Self::_layoutElement)
        .Add("_spritePanelHero", &Self::_spritePanelHero)
        .Add("_colorPanelPlayer", &Self::_colorPanelPlayer)
        .Add("_pointsText", &Self::_pointsText)
        .Add("_nameText", &Self::_nameText)
        .Add("_numberDashboard", &Self::_numberDashboard)
        .Add("_numberPositionAdd", &Self::_numberPositionAdd)
        .Add("_isRanking", &Self::_isRanking)
        .Add("_canvasGroup", &Self::_canvasGroup)
        .Add("_imgHero", &Self::_imgHero)
        .Add("_circleHero", &Self::_circleHero)
        .Method("Resize", &Self::Resize);
}

void InfoHeroDashboardPanel::Resize() {
    if (!_layoutElement) return;
    const Vec2 preferred = _layoutElement->preferredSize;
    const Ref<Rect> rect = Get<Rect>();
    // Each axis is judged alone, and one without a positive preference keeps its present size. A
    // preference of (0, 120) on a 600 by 80 row gives 600 by 120.
    rect->SetSize({preferred.x > 0 ? preferred.x : rect->Size().x, preferred.y > 0 ? preferred.y : rect->Size().y});
}

void InfoHeroDashboardPanel::Init(const std::string& name, int points, int index, bool isPlayer,
                                  const std::string& playerLocalizedName) {
    _points = points;
    if (_nameText) {
        // The player's label shows the localized name, while `GetName()` still returns the entry's
        // own name. A row without a label leaves the stored name untouched.
        _nameText->SetText(isPlayer ? playerLocalizedName : name);
        _nameInfo = name;
    }
    ShowPoints();
    // Nothing here restores the ordinary look, so calling `Init()` again for another entry would
    // leave the player's colour and arrow in place.
    if (isPlayer) {
        if (_panelhero) {
            if (_spritePanelHero) _panelhero->SetSprite(_spritePanelHero);
            _panelhero->SetColor(_colorPanelPlayer);
        }
        if (_arrow) _arrow->SetActive(true);
    }
    _index = index;
}

void InfoHeroDashboardPanel::SetPoints(int points) {
    // Adds to the total, where `SetPointsNew()` replaces it. From 120, `SetPoints(-30)` gives 90,
    // but `SetPointsNew(30)` gives 30.
    _points += points;
    ShowPoints();
}

void InfoHeroDashboardPanel::SetPointsNew(int points) {
    _points = points;
    ShowPoints();
}

void InfoHeroDashboardPanel::SetPositionAdd(int numberAdd, bool isDown) {
    if (!_numberPositionAdd) return;
    // The sign comes from `isDown` alone, so the number must not be negative: 3 with `isDown`
    // gives "-3".
    _numberPositionAdd->SetText((isDown ? "-" : "+") + std::to_string(numberAdd));
    _numberPositionAdd->Owner().SetActive(true);
}

void InfoHeroDashboardPanel::SetNumberDashboard(int number) {
    if (_numberDashboard) _numberDashboard->SetText("#" + std::to_string(number));
}

void InfoHeroDashboardPanel::SetLeague(Color circle, const Ref<Sprite>& cup) {
    if (_circleHero) _circleHero->SetColor(circle);
    if (_cupHero) _cupHero->SetSprite(cup);
}

void InfoHeroDashboardPanel::SetImg(const Ref<Sprite>& portrait) {
    // A missing portrait leaves the present image in place.
    if (_imgHero && portrait) _imgHero->SetSprite(portrait);
}

void InfoHeroDashboardPanel::HideDashboard() {
    // Changes just the opacity. The object stays active, and `ShowDashboard()` brings it back.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void InfoHeroDashboardPanel::ShowDashboard() {
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

void InfoHeroDashboardPanel::HideArrow() {
    if (_arrow) _arrow->SetActive(false);
}

void InfoHeroDashboardPanel::DeletePanelInfo() {
    if (_infoPanel) _infoPanel->Destroy();
}

void InfoHeroDashboardPanel::SetParam(InfoHeroDashboardPanel& other) {
    // Keeping the local pose puts the panel at the same offset in this row as it had in the other.
    // The other row must have a panel, as this is not checked.
    other._infoPanel->SetParent(&Owner(), Keep::LocalPose);
    // What it shows is now this row's to change: its place, above all, once it has moved.
    _infoPanel = other._infoPanel;
    // The other row keeps its references too, so both now point at one panel and
    // `DeletePanelInfo()` on either destroys it. Points, index and name are not taken over.
    _panelhero = other._panelhero;
    _cupHero = other._cupHero;
    _arrow = other._arrow;
    _pointsText = other._pointsText;
    _nameText = other._nameText;
    _numberDashboard = other._numberDashboard;
    _numberPositionAdd = other._numberPositionAdd;
    _imgHero = other._imgHero;
    _circleHero = other._circleHero;
}

void InfoHeroDashboardPanel::ShowPoints() {
    if (_pointsText) _pointsText->SetNumber(_points);
}
