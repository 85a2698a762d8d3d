/*
 * Registers the component types of the store, the start upgrades and the settings in one call.
 * Nothing is created or kept here; a type's fields and methods come from its own Describe().
 */
#include "screens/store/store.h"

#include "screens/menu/rate_us_panel.h"
#include "screens/menu/settings_screen.h"
#include "screens/menu/start_upgrades.h"
#include "screens/store/open_store_item_button.h"
#include "screens/store/store_helpers.h"
#include "screens/store/store_widgets.h"

void RegisterStoreAndMenus(engine::Application& application) {
    using namespace Modules::Store;
    application
        .Register<StoreController, StoreScrollSnap, StoreDemo::StoreItemComponent, StoreDemo::StoreSkinComponent>();
    application.Register<OpenStoreItemButton, CustomOpenStoreItemButton, CloseStoreButton, BadgeNotification>();
    application.Register<WatchVideoForStarsButton, Modules::UI::AddCurrencyButton>();
    application.Register<DynamicPagesCounter, PagePointer, AudioStore>();
    application.Register<Parvel::ProgressLevelDisabler, Parvel::InitSelectItem>();

    using namespace Shimrea;
    // The using directives add up down the function, so a name found in two of these namespaces
    // would have to be qualified from here on.
    application.Register<UpgradeStartUnits, UpgradeFinishWell, AdsButton, PumpingManager>();

    using namespace Shimra;
    application.Register<SettingsPanel, SettingsButton, SoundToggle, MusicToggle, RateUsPanel>();
    application.Register<CompleteProjectCoverTemplate::VibroButtonSettings>();
    application.Register<OpenCmpButton, OpenPrivacyPolicyButton, OpenTermsOfUseButton>();
}
