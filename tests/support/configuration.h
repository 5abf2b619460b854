// The five circuit configurations of sheet 2, in the order of their radio
// buttons, and the input panels that the configuration view shows for each.
#pragma once

#include "mainwindow/BREVALD.h"

#include <QRadioButton>

enum class Configuration { HvL1C1, HvL2C2, HvL1C2, LvL1C1, TwelvePulse };

inline QRadioButton* configurationRadio(TForm1& f, Configuration c) {
    QRadioButton* radios[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
    return radios[static_cast<int>(c)];
}

// Shows and hides the branch panels as the configuration view leaves them.
inline void showInputPanels(TForm1& f, Configuration c) {
    const bool twelve = c == Configuration::TwelvePulse;
    f.Panel61->setVisible(!twelve);
    f.Panel63->setVisible(!twelve);
    f.Panel93->setVisible(c == Configuration::HvL2C2);
    f.Panel86->setVisible(c == Configuration::HvL2C2 || c == Configuration::HvL1C2);
    f.Panel65->setVisible(c == Configuration::LvL1C1 || twelve);
}
