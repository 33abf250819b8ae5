// The settings file's sections lastopened and MenuMenu, and extention.txt. (skeleton)

#include "app/MAIN.h"

void TMainForm::LoadSettings() { setWindowTitle(QString::fromUtf8(PlovrantTitle)); }
void TMainForm::SaveSettings() {}
