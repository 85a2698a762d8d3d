/*
 * Draws a jelly hopping over cakes and encodes the frames as a video. BakePromoVideo turns each
 * frame number into a count of hops, and the whole picture follows from that number, so the one
 * canvas can be reused: PaintScenery covers all of it before anything else is drawn. Shapes are
 * painted from back to front, each described by a distance function that Canvas::Fill turns into
 * pixel coverage. After six hops the cakes and the scenery are back where they began, which closes
 * the loop.
 */
#include "baker/video/promo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "baker/core/maths.h"
#include "baker/video/theora_writer.h"

namespace baker {
namespace {

// TheoraWriter needs a multiple of 16, and 400 is 25 * 16.
constexpr int SIZE = 400;
constexpr int FRAME_RATE = 30;
constexpr int HOPS = 6;
// Six hops of 25 frames make 150 frames, or 5 seconds.
constexpr int FRAMES_PER_HOP = 25;

// Pixels, with y down.
constexpr float HOP_LENGTH = 190;
constexpr float HOP_HEIGHT = 125;
// The jelly keeps this x, and the cakes move past it to the left.
constexpr float JELLY_X = 140;
constexpr std::array<float, HOPS> CAKE_TOPS = {310, 280, 320, 265, 295, 330};

constexpr vec3 Rgb(unsigned hex) {
    return vec3(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f;
}

constexpr vec3 INK = Rgb(0x26214A), WHITE = Rgb(0xFFFFFF), GOLD = Rgb(0xFFD23F), JELLY = Rgb(0x5BE36B);
constexpr std::array<vec3, HOPS> ICINGS = {Rgb(0xFF4F9A), Rgb(0xFFB020), Rgb(0x9B6BFF),
                                           Rgb(0xFF6B57), Rgb(0x2FC9E0), Rgb(0xFF8AD0)};

/// Paints smooth-edged shapes.
struct Canvas {
    /// `distance` is given a point relative to `centre` and is negative inside the shape.
    void Fill(vec2 centre, vec2 reach, vec3 colour, auto distance) {
        // The margin keeps the soft edge from being cut off. Clipping to the canvas lets shapes
        // hang over its border; for one wholly outside, the loops don't run.
        const glm::ivec2 from = glm::max(centre - reach - 1.0f, 0.0f);
        const glm::ivec2 to = glm::min(centre + reach + 2.0f, float(SIZE));
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                vec3& pixel = pixels[y * SIZE + x];
                // A pixel on the outline gets half the colour, one half a pixel inside gets all of
                // it, and one half a pixel outside gets none.
                pixel = glm::mix(pixel, colour, std::clamp(0.5f - distance(vec2(x, y) - centre), 0.0f, 1.0f));
            }
        }
    }

    void Box(vec2 centre, vec2 half, float radius, vec3 colour) {
        Fill(centre, half, colour,
             [&](vec2 point) { return glm::length(glm::max(glm::abs(point) - half + radius, 0.0f)) - radius; });
    }

    void Disc(vec2 centre, float radius, vec3 colour) { Box(centre, vec2(radius), radius, colour); }

    void Star(vec2 centre, float radius, float turn, vec3 colour) {
        Fill(centre, vec2(radius), colour, [&](vec2 point) {
            // Folds the angle onto the nearest of five tips, from 0 at the tip to 36 degrees in
            // the notch, so one straight edge serves all ten sides. The edge meets the radius at
            // the tip and about 0.51 of it in the notch. With a turn of 0 one tip points up.
            const float fromTip = std::abs(std::remainder(std::atan2(point.x, -point.y) + turn, TAU / 5));
            return glm::length(point) * std::cos(fromTip - 1.1f) - radius * std::cos(1.1f);
        });
    }

    std::vector<vec3> pixels = std::vector<vec3>(SIZE * SIZE);
};

float CakeTop(int hop) {
    // Adding HOPS first keeps the index from going negative: hop -1, drawn behind the jelly at the
    // start, gives cake 5.
    return CAKE_TOPS[(hop + HOPS) % HOPS];
}

/// The height of the jelly's underside after so many hops.
float JellyBottom(float hops) {
    // A straight line from one cake top to the next, less a parabola that is 0 at both ends and
    // HOP_HEIGHT in the middle. After 0.5 hops that is 295 - 125 = 170.
    const float share = glm::fract(hops);
    const int hop = int(std::floor(hops));
    return glm::mix(CakeTop(hop), CakeTop(hop + 1), share) - HOP_HEIGHT * 4 * share * (1 - share);
}

/// Every layer scrolls by a whole number of its repeats over the video.
void PaintScenery(Canvas& canvas, float progress) {
    for (int y = 0; y < SIZE; ++y) {
        std::fill_n(&canvas.pixels[y * SIZE], SIZE, glm::mix(Rgb(0x4FB8FF), Rgb(0xFFE3F1), float(y) / SIZE));
    }
    canvas.Disc({330, 105}, 40, Rgb(0xFFF3B0));
    for (float i = -1; i < 3; ++i) {
        // Over the video each cloud moves 260 pixels left, to where its neighbour started.
        const vec2 cloud{(i - progress) * 260 + 200, 135};
        canvas.Box(cloud, {52, 15}, 15, WHITE);
        canvas.Disc(cloud + vec2(-12, -16), 24, WHITE);
        canvas.Disc(cloud + vec2(19, -10), 17, WHITE);
    }
    const auto hills = [&](float top, float width, float repeats, vec3 colour) {
        canvas.Fill({0, top}, {SIZE, SIZE}, colour, [&](vec2 point) {
            // The vertical distance to a sine wave, negative below it, so the colour fills
            // everything down to the bottom.
            return 24 + 24 * std::sin(TAU * (point.x / width + progress * repeats)) - point.y;
        });
    };
    hills(235, 300, 1, Rgb(0xC5B3FF));
    hills(300, 230, 2, Rgb(0x9FE8C8));
}

void PaintCake(Canvas& canvas, vec2 top, vec3 icing) {
    canvas.Box(top + vec2(0, 90), {48, 80}, 10, Rgb(0xF2BE7E));
    for (float y = 52; y < 150; y += 32) canvas.Box(top + vec2(0, y), {48, 5}, 2, Rgb(0xFFF8EE));
    canvas.Box(top + vec2(0, 13), {56, 13}, 13, icing);
    for (int drip = -2; drip <= 2; ++drip) {
        // The remainder is -1 or 1 for odd drips, and both count as true, so the long ones sit on
        // either side of the middle.
        canvas.Box(top + vec2(drip * 20, 22), {8, drip % 2 ? 19 : 12}, 8, icing);
        canvas.Box(top + vec2(drip * 19 + 3, drip % 2 ? 8 : 15), {4, 2}, 2, WHITE);
    }
}

/// `since` is the number of hops since the jelly passed it.
void PaintStar(Canvas& canvas, vec2 place, float since) {
    // The star turns until 0.1 hops before the jelly reaches it, then bursts for 0.6 hops. The
    // square root flings the eight pieces out fast and slows them while they shrink to nothing.
    if (since < -0.1f) {
        canvas.Star(place, 27, since * 2, Rgb(0xE8890C));
        canvas.Star(place, 21, since * 2, GOLD);
        return;
    }
    const float burst = (since + 0.1f) / 0.6f;
    for (int i = 0; burst < 1 && i < 8; ++i) {
        const vec2 way{std::cos(float(i) * PI / 4), std::sin(float(i) * PI / 4)};
        canvas.Star(place + way * 80.0f * std::sqrt(burst), 14 * (1 - burst), burst * 4, i % 2 ? GOLD : WHITE);
    }
}

void PaintJelly(Canvas& canvas, float hops) {
    const float share = glm::fract(hops);
    // On landing this is 0.65, and the width grows by 1 / 0.65 = 1.54, so the area stays the same.
    // The wobble then dies out during the hop.
    const float stretch = 1 - 0.35f * std::cos(share * 5 * PI) * std::exp(-4 * share);
    const vec2 scale{1 / stretch, stretch};
    // The offset scales with the height, which keeps the underside on the cake while the body is
    // squashed.
    const vec2 centre{JELLY_X, JellyBottom(hops) - 33 * scale.y};
    canvas.Box(centre, vec2(38, 35) * scale, 23, Rgb(0x1E9E4A));
    canvas.Box(centre, vec2(34, 31) * scale, 20, JELLY);
    canvas.Box(centre + vec2(-19, -19) * scale, {7, 4}, 4, WHITE);
    for (float x : {-3.0f, 20.0f}) {
        canvas.Disc(centre + vec2(x, -7) * scale, 9.5f, WHITE);
        canvas.Disc(centre + vec2(x + 2, -7) * scale, 5, INK);
    }
    canvas.Fill(centre + vec2(9, 9) * scale, vec2(11), INK,
                [](vec2 point) { return std::max(glm::length(point) - 11, -point.y); });
}

void PaintFrame(Canvas& canvas, float hops) {
    PaintScenery(canvas, hops / HOPS);
    // From the cake just left behind to the second one ahead, which comes into view during the
    // hop.
    for (int hop = int(hops) - 1; hop <= int(hops) + 2; ++hop) {
        const float since = hops - float(hop);
        const float dip = since > 0 ? 14 * std::sin(since * 14) * std::exp(-7 * since) : 0;
        const float x = JELLY_X - since * HOP_LENGTH;
        PaintCake(canvas, {x, CakeTop(hop) + dip}, ICINGS[(hop + HOPS) % HOPS]);
        PaintStar(canvas, {x + HOP_LENGTH / 2, JellyBottom(float(hop) + 0.5f) - 35}, since - 0.5f);
    }
    PaintJelly(canvas, hops);

    canvas.Box({SIZE / 2, 36}, {118, 22}, 22, INK);
    for (int star = 0; star < HOPS; ++star) {
        // The moment at which PaintStar starts the burst: 0.5 - 0.1 hops after the take-off.
        const bool collected = hops > float(star) + 0.4f;
        canvas.Star({SIZE / 2 - 90 + star * 36, 37}, 16, 0, collected ? GOLD : Rgb(0x5A5488));
    }
}

}  // namespace

std::string BakePromoVideo() {
    constexpr int FRAMES = HOPS * FRAMES_PER_HOP;
    TheoraWriter video(SIZE, SIZE, FRAME_RATE);
    Canvas canvas;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The last frame stands at 149 / 25 = 5.96 hops. One at 6 would show the opening position
        // twice in the loop.
        PaintFrame(canvas, float(frame) / FRAMES_PER_HOP);
        video.AddFrame(canvas.pixels, frame == FRAMES - 1);
    }
    return video.File();
}

}  // namespace baker
