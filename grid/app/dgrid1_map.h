#pragma once
// "Map" of the grid-to-grid window on any toolkit: the action and its key, the picture
// window's names, and what it shows: the great-circle map of the latest result, its night
// as of now, or why there is none yet.

#include <optional>

#include "dgrid1_calculate.h"
#include "grid/core/great_circle_map.h"
#include "grid/core/land_outlines.h"
#include "map_picture.h"
#include "platform/layout/picture.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/utc_clock.h"

namespace loxbear {

inline constexpr const char* kMapCaption = "Great-circle map";
inline constexpr const char* kMapWordsName = "Map in words";
inline constexpr const char* kMapPictureName = "Map";
inline constexpr layout::PictureNames kMapNames{kMapCaption, kMapWordsName, kMapPictureName};
inline constexpr const char* kNoMapYet = "There is no map yet: press Calculate first.";

// What the map of a "Calculate" that gave a result is drawn from: the stations as the hidden
// fields hold them, the locators as their fields show them, and the path both ways round.
// None after a click that gave no result.
template <class Kit>
std::optional<grid::MapRequest> MapRequestAfter(const DGrid1FieldControls<Kit>& fields, const Click& click,
                                                char decimalSeparator)
{
    if (!click.path)
        return std::nullopt;
    using grid::GridField;
    const auto shown = [&fields](GridField field) {
        return layout::EditText<typename Kit::Edit>::Read(fields[field]);
    };
    const auto number = [&](GridField field) { return runtime::TextToFloat(shown(field), decimalSeparator); };
    grid::MapRequest request;
    request.quad = {number(GridField::Edit5), number(GridField::Edit6), number(GridField::Edit1),
                    number(GridField::Edit2)};
    request.firstLocator = shown(GridField::Edit4);
    request.secondLocator = shown(GridField::Edit7);
    request.path = *click.path;
    return request;
}

// The map of the latest result with the night as it is now, or only the words of why
// there is none.
inline grid::GreatCircleMap MapNow(const std::optional<grid::MapRequest>& latest)
{
    if (!latest) {
        grid::GreatCircleMap none;
        none.title = kMapCaption;
        none.description = kNoMapYet;
        return none;
    }
    grid::MapRequest request = *latest;
    request.utcSeconds = runtime::UtcSecondsNow();
    request.now = true;
    return grid::MakeGreatCircleMap(request);
}

// The land's file, where a kit fetches it on first use (the page) instead of having it
// built in.
inline constexpr const char* kLandFile = "land-110m.bin";

// Runs `show` once the map has its land: at once where it is built in; where the kit
// fetches it (the page), when it has come the first time, or without land when it cannot
// come (no network and no stored site), to be tried again the next time.
template <class Kit, class Show>
void WithLand(Show show)
{
    if constexpr (requires { Kit::Fetch(kLandFile, [](auto) {}); }) {
        static bool given = false;
        if (given) {
            show();
            return;
        }
        Kit::Fetch(kLandFile, [show](auto bytes) {
            if (bytes)
                given = grid::UseLandOutlines(*bytes);
            show();
        });
    } else {
        show();
    }
}

// The map now as the kit's picture window takes it.
template <class Kit>
typename Kit::Picture MapFor(const std::optional<grid::MapRequest>& latest)
{
    return layout::PictureFor<Kit>(MapNow(latest), &MapPicture, &grid::GreatCircleMapSvg);
}

}  // namespace loxbear
