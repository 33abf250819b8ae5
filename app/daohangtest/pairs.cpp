// The check-box pairs: of each pair exactly one box is checked, whichever the user clicks.

#include "app/daohangtest.h"

#include "platform/core/Exceptions.h"

#include <QCheckBox>

namespace {

void SetOpposite(QCheckBox* partner, const QCheckBox* clicked)
{
    partner->setChecked(!clicked->isChecked());
}

}  // namespace

void Tfrmdaohangtest::BindPairs()
{
    using Handler = void (Tfrmdaohangtest::*)(TObject*);
    // Only a user's click runs a handler: the partner set by code fires nothing more.
    const auto bind = [this](QCheckBox* box, Handler handler) {
        connect(box, &QCheckBox::clicked, this, [this, handler] { CallHandled([&] { (this->*handler)(this); }); });
    };
    bind(CheckBox4, &Tfrmdaohangtest::CheckBox4Click);
    bind(CheckBox5, &Tfrmdaohangtest::CheckBox5Click);
    bind(CheckBox7, &Tfrmdaohangtest::CheckBox7Click);
    bind(CheckBox8, &Tfrmdaohangtest::CheckBox8Click);
    bind(CheckBox10, &Tfrmdaohangtest::CheckBox10Click);
    bind(CheckBox11, &Tfrmdaohangtest::CheckBox11Click);
}

void Tfrmdaohangtest::CheckBox4Click(TObject* /*Sender*/)
{
    SetOpposite(CheckBox5, CheckBox4);
}

void Tfrmdaohangtest::CheckBox5Click(TObject* /*Sender*/)
{
    SetOpposite(CheckBox4, CheckBox5);
}

void Tfrmdaohangtest::CheckBox7Click(TObject* /*Sender*/)
{
    SetOpposite(CheckBox8, CheckBox7);
}

void Tfrmdaohangtest::CheckBox8Click(TObject* /*Sender*/)
{
    SetOpposite(CheckBox7, CheckBox8);
}

void Tfrmdaohangtest::CheckBox10Click(TObject* /*Sender*/)
{
    SetOpposite(CheckBox11, CheckBox10);
}

void Tfrmdaohangtest::CheckBox11Click(TObject* /*Sender*/)
{
    SetOpposite(CheckBox10, CheckBox11);
}
