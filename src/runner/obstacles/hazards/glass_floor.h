#pragma once

#include <span>
#include <vector>

#include "runner/obstacles/hazards/contact_obstacle.h"

/// How badly glass cracks under a weight: -1 below the first threshold, and one more for each that is reached.
int FractureLevel(std::span<const int> thresholds, int weight);

/// The shards of a glass floor, its children named "piece". They tilt around the girl, and fall if she is too heavy.
class Glass final : public engine::Component {
public:
    static void Describe(engine::Fields<Glass>& fields);

    /// Does nothing, which is meant: the glass shatters at its own `_maxBreak`.
    void SetMaxBreakGlass(int /*weight*/) {}

    int weightPlayer = 0;
    engine::Ref<engine::Object> player;  ///< While she is on the floor.

private:
    struct Piece {
        engine::Ref<engine::Object> object;
        engine::Vec3 randPiesesRot;  ///< The way it tilts.
        engine::Vec3 velocityAngular;
        float level = 0;  ///< How far it is cracked. It only grows.
        float speed = 0;  ///< Of its fall.
    };

    void BeforeFirstFrame() override;
    void Update() override;
    void BearGirl();
    void Crack(Piece& piece) const;
    void MakeFirstCracks();
    static void Fall(Piece& piece);
    float DistanceToGirl(const Piece& piece) const;

    std::vector<int> _weightRange;  ///< Ascending.
    bool _isDestroyed = true;       ///< It may shatter.
    float maxRad = 4;               ///< How far the cracks reach at the worst.
    int _maxBreak = 5;              ///< The fracture level at which it shatters.
    float _timeDuration = 3;        ///< Seconds for which the pieces fall on once she has left.

    std::vector<Piece> pieses;
    int fractureMagnitude = 0;
    float radFall = 0;  ///< Pieces this near her fall.
    bool isBrocken = false;
    bool _isBreaking = false;
    float _time = 0;  ///< When it last shattered under her.
};

/// A floor that creaks under the girl, and drops her if she weighs too much.
class FloorGlassObstacle final : public ContactObstacle {
public:
    static void Describe(engine::Fields<FloorGlassObstacle>& fields);

    void Impact(int weight, PlayerHandler& player) override;
    void Deactivation() override;
    /// The least weight that falls through.
    int MaxWeight() const { return _maxWeight; }

private:
    void BeforeFirstFrame() override { _glass->SetMaxBreakGlass(_maxWeight); }
    /// A level that ends under her feet sends no exit, and the sound would outlive it.
    void Disabled() override { Deactivation(); }

    engine::Ref<Glass> _glass;
    engine::Ref<engine::Collider> _colliderFloor;
    int _maxWeight = 0;
    bool _isCreaking = false;
};
