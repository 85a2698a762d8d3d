#pragma once

#include "engine/scene/component.h"

class ISubjects;

/// Counts what the girl eats during a run, and reports it when one of the first levels is won.
class InventoryEat : public engine::Component {
public:
    /// Only ordinary burgers and broccoli count, not the big ones.
    void AddToInventoryEat(const ISubjects& subjects);

private:
    void BeforeFirstFrame() override;
    void ReportEats() const;

    int _countBurger = 0;
    int _countBrocoli = 0;
};
