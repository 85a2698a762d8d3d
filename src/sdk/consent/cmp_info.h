#pragma once

#include <string>

namespace MorvaneSDK {

/// The user's answer to one showing of the consent form.
struct CmpInfo {
    std::string TcfString;
    std::string AdditionalConsents;
    int Num = 0;     ///< Counts the answered forms from 1.
    float Time = 0;  ///< Seconds that the form was open.
};

/// What the consent module tells the analytics module. It looks for a bound contract that derives from this.
class IConsentReports {
public:
    virtual ~IConsentReports() = default;

    virtual void SendCmpClosed(const CmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

}  // namespace MorvaneSDK
