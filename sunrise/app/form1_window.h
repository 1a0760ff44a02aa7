#pragma once
// The sunrise/sunset window on a toolkit whose buttons take a callback and whose windows
// announce (Win32, the browser): built from the shared description, "Calculate" wired to the
// shared click, and "Day and night" in the list's menu, which opens the kit's picture
// window. Qt's window is its own class, for Qt's signals and slots.

#include <cstddef>
#include <string>

#include "day_and_night.h"
#include "form1_calculate.h"
#include "form1_controls.h"
#include "form1_description.h"
#include "form1_location.h"
#include "form1_today.h"
#include "platform/layout/build_form.h"
#include "sunrise/core/row_speech.h"

namespace almanor {

template <class Kit>
class Form1Window : public Kit::Window, public Form1Controls<Kit> {
public:
    Form1Window()
    {
        static const auto description = DescribeForm1<Kit>();
        fields_ = layout::BuildForm(*this, *this, description);
        this->Button2->OnClick = [this] { Button2Click(); };
        this->ListBox1->OnCopied = [this](std::size_t rows) { this->Announce(sunrise::SpokenRowsCopied(rows)); };
        this->ListBox1->AddCommand(kDayAndNight, [this] { ShowDayAndNight(); });
        picture_.SetSource([this] { return DayAndNightFor<Kit>(this->Table); });
        this->Button4->OnClick = [this] { this->Announce(WriteToday(fields_)); };
        if constexpr (requires { this->Button3->OnLocated; }) {
            if (this->Button3)
                this->Button3->OnLocated = [this](const layout::Located& at) {
                    if (const std::string told = UseLocation(fields_, at); !told.empty())
                        this->Announce(told);
                };
        }
    }

    void Button2Click()
    {
        if (const auto summary = Calculate(*this, fields_))
            this->Announce(*summary);
        // An open picture follows the latest table (also one a fault cut short).
        if (picture_.Visible()) {
            picture_.SetPicture(DayAndNightFor<Kit>(this->Table));
            OfferCalendar();
        }
    }

    void ShowDayAndNight()
    {
        picture_.Show(*this, DayAndNightFor<Kit>(this->Table));
        OfferCalendar();
    }
    typename Kit::PictureWindow& DayAndNightWindow() { return picture_; }

private:
    // Where the kit's picture offers the run's calendar (the page), it follows the run.
    void OfferCalendar()
    {
        if constexpr (requires { picture_.Offer("", "", "", ""); })
            picture_.Offer(kAddToCalendar, CalendarFileName(this->Table), "text/calendar", CalendarOf(this->Table));
    }

    Form1FieldControls<Kit> fields_;
    typename Kit::PictureWindow picture_{kDayAndNightNames};
};

}  // namespace almanor
