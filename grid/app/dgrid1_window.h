#pragma once
// The grid-to-grid window on a toolkit whose buttons take a callback and whose windows
// announce (Win32, the browser): built from the shared description, "Calculate" wired to the
// shared click, the results described for a listener, and "Map", which opens the kit's
// picture window on the great-circle map of the latest result. Qt's window is its own
// class, for Qt's signals and slots.

#include "dgrid1_calculate.h"
#include "dgrid1_controls.h"
#include "dgrid1_description.h"
#include "dgrid1_location.h"
#include "dgrid1_map.h"
#include "platform/layout/build_form.h"

namespace loxbear {

template <class Kit>
class DGrid1Window : public Kit::Window, public DGrid1Controls<Kit> {
public:
    DGrid1Window()
    {
        static const auto description = DescribeDGrid1<Kit>();
        fields_ = layout::BuildForm(*this, *this, description);
        this->Button1->OnClick = [this] { Button1Click(); };
        this->Button3->OnClick = [this] { ShowMap(); };
        map_.SetSource([this] { return MapFor<Kit>(latest_); });
        if constexpr (requires { this->Button2->OnLocated; }) {
            if (this->Button2)
                this->Button2->OnLocated = [this](const layout::Located& at) {
                    if (const std::string told = UseLocation(fields_, at); !told.empty())
                        this->Announce(told);
                };
        }
    }

    void Button1Click()
    {
        const Click click = Calculate(fields_, &speech_, *this->Edit9);
        const grid::SpokenResults& spoken = click.spoken;
        if (!spoken.announcement.empty())
            this->Announce(spoken.announcement);
        for (auto* result : {this->Edit3, this->Edit8, this->Edit9})
            result->SetDescription(spoken.description);
        // The map keeps the latest result, as the fields do; an open one follows it.
        if (auto request = MapRequestAfter(fields_, click, layout::Application::Instance().DecimalSeparator()))
            latest_ = std::move(request);
        if (map_.Visible())
            map_.SetPicture(MapFor<Kit>(latest_));
    }

    void ShowMap()
    {
        WithLand<Kit>([this] { map_.Show(*this, MapFor<Kit>(latest_)); });
    }
    typename Kit::PictureWindow& MapWindow() { return map_; }

private:
    DGrid1FieldControls<Kit> fields_;
    grid::ResultSpeech speech_;
    std::optional<grid::MapRequest> latest_;
    typename Kit::PictureWindow map_{kMapNames};
};

}  // namespace loxbear
