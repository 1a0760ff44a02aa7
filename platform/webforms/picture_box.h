#pragma once
// A program's picture in the browser: the page's picture box, beside the window (over the
// page on a phone), with the picture's words, read first, and the picture as its program
// writes it in SVG; perhaps a file to take away. A page has one box, for its one picture.

#include <functional>
#include <string>

#include "application.h"
#include "controls.h"
#include "glue.h"
#include "platform/layout/picture.h"

namespace webforms {

class PictureBox {
public:
    explicit PictureBox(const layout::PictureNames& names) : names_(names) {}

    void Show(const Form&, const layout::SvgPicture& picture)
    {
        webforms_picture_show(names_.caption, names_.words, picture.words.c_str(), picture.svg.c_str());
    }
    void SetPicture(const layout::SvgPicture& picture)
    {
        webforms_picture_update(picture.words.c_str(), picture.svg.c_str());
    }
    bool Visible() const { return webforms_picture_open() != 0; }
    // What the box is made again from at each new minute while it is open.
    void SetSource(std::function<layout::SvgPicture()> source)
    {
        SetPictureMinute([source] {
            const layout::SvgPicture picture = source();
            webforms_picture_update(picture.words.c_str(), picture.svg.c_str());
        });
    }
    // A file behind a link below the picture (`text` empty: none), made on the device.
    void Offer(const char* label, const std::string& fileName, const char* mediaType, const std::string& text)
    {
        webforms_picture_offer(label, fileName.c_str(), mediaType, text.c_str());
    }

private:
    layout::PictureNames names_;
};

}  // namespace webforms
