#include "grid_calculate.h"

#include "path.h"
#include "platform/runtime/number_text.h"

namespace grid {

namespace {

// Decodes one locator field into its two hidden fields, or reports it as too long.
bool DecodeInto(GridFields& fields, GridField locator, GridField latitudeField, GridField longitudeField,
                char decimalSeparator)
{
    const std::optional<LocatorCentre> centre = DecodeLocator(fields.Text(locator));
    if (!centre) {
        fields.SetText(locator, TooLongText);
        // Edit1 and Edit2 are zeroed whichever locator failed; Edit5 and Edit6 are left as they
        // are.
        fields.SetText(GridField::Edit1, "0");
        fields.SetText(GridField::Edit2, "0");
        return false;
    }
    fields.SetText(latitudeField, FormatCoordinateText(centre->latitude, LatitudePrecision, decimalSeparator));
    // The decoder gives east-positive degrees, so the sign is turned. EM13NA decodes to latitude
    // 33.0208 and longitude -96.875, written as "33.020" and "96.875".
    fields.SetText(longitudeField,
                   FormatCoordinateText(-centre->longitude, LongitudePrecision, decimalSeparator));
    return true;
}

double ReadBack(const GridFields& fields, GridField field, char decimalSeparator)
{
    // Needs the separator the text was written with. The rounding becomes part of the result:
    // 33.0208 comes back as 33.02.
    return runtime::TextToFloat(fields.Text(field), decimalSeparator);
}

// The round trip, or which locator was too long.
struct RoundTrip {
    std::optional<CoordinateQuad> quad;
    GridOutcome outcome;
};

RoundTrip DecodeAndReadBack(GridFields& fields, char decimalSeparator)
{
    // When this one fails, the second locator is not decoded and its field keeps its text.
    if (!DecodeInto(fields, GridField::Edit4, GridField::Edit5, GridField::Edit6, decimalSeparator))
        return {std::nullopt, GridOutcome::FirstLocatorTooLong};
    if (!DecodeInto(fields, GridField::Edit7, GridField::Edit1, GridField::Edit2, decimalSeparator))
        return {std::nullopt, GridOutcome::SecondLocatorTooLong};
    CoordinateQuad quad;
    quad.latitude1 = ReadBack(fields, GridField::Edit5, decimalSeparator);
    quad.westLongitude1 = ReadBack(fields, GridField::Edit6, decimalSeparator);
    quad.latitude2 = ReadBack(fields, GridField::Edit1, decimalSeparator);
    quad.westLongitude2 = ReadBack(fields, GridField::Edit2, decimalSeparator);
    return {quad, GridOutcome::Computed};
}

}  // namespace

std::optional<CoordinateQuad> RunCoordinateRoundTrip(GridFields& fields, char decimalSeparator)
{
    // Drops the outcome, so a caller learns which locator was too long only from the fields.
    return DecodeAndReadBack(fields, decimalSeparator).quad;
}

GridOutcome RunGridCalculate(GridFields& fields, char decimalSeparator, BothWays* bothWays)
{
    const RoundTrip roundTrip = DecodeAndReadBack(fields, decimalSeparator);
    if (!roundTrip.quad)
        return roundTrip.outcome;
    const BothWays both = ComputeBothWays(*roundTrip.quad);
    if (bothWays)
        *bothWays = both;
    const PathResult& path = both.shortPath;
    fields.SetText(GridField::Edit3, runtime::GeneralNumberText(path.bearing, decimalSeparator));
    fields.SetText(GridField::Edit8, runtime::GeneralNumberText(path.distance, decimalSeparator));
    return GridOutcome::Computed;
}

}  // namespace grid
