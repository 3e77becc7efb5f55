// conditions.h: conditions a ConditionState tests.
#pragma once

namespace Core::UI::Popups::Graph::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Check() = 0;
};

/// True once the player has accepted the terms of use (the saved int "LicenseAccept" is not 0).
class EulaAcceptedCondition final : public ICondition {
public:
    bool Check() override;
};

} // namespace Core::UI::Popups::Graph::Conditions
