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
        fields.SetText(GridField::Edit1, "0");
        fields.SetText(GridField::Edit2, "0");
        return false;
    }
    fields.SetText(latitudeField, FormatCoordinateText(centre->latitude, LatitudePrecision, decimalSeparator));
    fields.SetText(longitudeField,
                   FormatCoordinateText(-centre->longitude, LongitudePrecision, decimalSeparator));
    return true;
}

double ReadBack(const GridFields& fields, GridField field, char decimalSeparator)
{
    return runtime::TextToFloat(fields.Text(field), decimalSeparator);
}

}  // namespace

std::optional<CoordinateQuad> RunCoordinateRoundTrip(GridFields& fields, char decimalSeparator)
{
    if (!DecodeInto(fields, GridField::Edit4, GridField::Edit5, GridField::Edit6, decimalSeparator))
        return std::nullopt;
    if (!DecodeInto(fields, GridField::Edit7, GridField::Edit1, GridField::Edit2, decimalSeparator))
        return std::nullopt;
    CoordinateQuad quad;
    quad.latitude1 = ReadBack(fields, GridField::Edit5, decimalSeparator);
    quad.westLongitude1 = ReadBack(fields, GridField::Edit6, decimalSeparator);
    quad.latitude2 = ReadBack(fields, GridField::Edit1, decimalSeparator);
    quad.westLongitude2 = ReadBack(fields, GridField::Edit2, decimalSeparator);
    return quad;
}

bool RunGridCalculate(GridFields& fields, char decimalSeparator)
{
    const std::optional<CoordinateQuad> quad = RunCoordinateRoundTrip(fields, decimalSeparator);
    if (!quad)
        return false;
    const PathResult path = ComputePath(*quad);
    fields.SetText(GridField::Edit3, runtime::GeneralNumberText(path.bearing, decimalSeparator));
    fields.SetText(GridField::Edit8, runtime::GeneralNumberText(path.distance, decimalSeparator));
    return true;
}

}  // namespace grid
