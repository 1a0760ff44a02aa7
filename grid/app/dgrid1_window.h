#pragma once
// The grid-to-grid window on a toolkit whose buttons take a callback and whose windows
// announce (Win32, the browser): built from the shared description, "Calculate" wired to the
// shared click, the results described for a listener. Qt's window is its own class, for
// Qt's signals and slots.

#include "dgrid1_calculate.h"
#include "dgrid1_controls.h"
#include "dgrid1_description.h"
#include "dgrid1_location.h"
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
        const grid::SpokenResults spoken = Calculate(fields_, speech_, *this->Edit9).spoken;
        if (!spoken.announcement.empty())
            this->Announce(spoken.announcement);
        for (auto* result : {this->Edit3, this->Edit8, this->Edit9})
            result->SetDescription(spoken.description);
    }

private:
    DGrid1FieldControls<Kit> fields_;
    grid::ResultSpeech speech_;
};

}  // namespace loxbear
