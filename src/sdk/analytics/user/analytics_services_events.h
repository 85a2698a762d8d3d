#pragma once

/// Tells the maker's analytics the ids by which the other vendors know this install, so that their data can be joined.
/// Each does nothing unless both of its services are switched on.
namespace MorvaneSDK::AnalyticsServicesEvents {

/// Reports the id now, and again whenever it has changed.
void StartAppsFlyerIdCheck();
/// Once in the life of an install. A request that fails is made again on the next launch.
void SendFirebaseIdIfNeeded();

}  // namespace MorvaneSDK::AnalyticsServicesEvents
