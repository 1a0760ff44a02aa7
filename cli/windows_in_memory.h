#pragma once
// The two windows held in memory: built from their shared descriptions, so each field opens
// with the window's default text, and calculated by the windows' own "Calculate".

#include "grid/app/dgrid1_calculate.h"
#include "platform/memoryforms/kit.h"
#include "sunrise/app/form1_calculate.h"

namespace cli {

using Kit = memoryforms::Kit;

// Almanor's window: its seven fields, the hidden day field and the table list.
class Form1InMemory : public Kit::Window, public almanor::Form1Controls<Kit> {
public:
    Form1InMemory();
    const almanor::Form1FieldControls<Kit>& Fields() const { return fields_; }

private:
    almanor::Form1FieldControls<Kit> fields_;
};

// Loxbear's window: the two locator fields, the results and the four hidden fields.
class DGrid1InMemory : public Kit::Window, public loxbear::DGrid1Controls<Kit> {
public:
    DGrid1InMemory();
    const loxbear::DGrid1FieldControls<Kit>& Fields() const { return fields_; }

private:
    loxbear::DGrid1FieldControls<Kit> fields_;
};

}  // namespace cli
