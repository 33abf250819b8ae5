// The main window as it starts.

#include "AppFixture.h"

#include "platform/widgets/TabControl.h"

#include <QMdiArea>

using MainFormStart = AppFixture;

TEST_F(MainFormStart, StartsWithNoDocumentAndTheProgramsTitle)
{
    // At start the window from Open has no MDI child, no tab in pg1 and an empty lbfile, titled
    // PlovrantTitle.
    TMainForm& form = Open();
    EXPECT_EQ(form.windowTitle().toStdString(), PlovrantTitle);
    EXPECT_EQ(form.MDIChildCount(), 0);
    EXPECT_EQ(form.pg1->count(), 0);
    EXPECT_TRUE(form.lbfile.empty());
}
