/*
 * Tests the TObject and TPersistent base behaviour: ClassName, the Assign and AssignTo handshake,
 * the exception handler hook and the program's path. TPoint copies from another TPoint itself and
 * passes any other source to the base Assign. TScalar can copy itself only into a TPoint, through
 * AssignTo, so the pair shows the base asking the source when the target does not know it.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/Persistent.h"
#include "platform/core/ProgramDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class TPoint : public TPersistent {
public:
    int x = 0;

    // Handles another TPoint directly; any other source goes to the base, which hands it to the
    // source's AssignTo.
    void Assign(const TPersistent* source) override
    {
        if (auto point = dynamic_cast<const TPoint*>(source)) {
            x = point->x;
            return;
        }
        TPersistent::Assign(source);
    }
};

// A class that knows how to copy itself into a TPoint, but not the other way round.
class TScalar : public TPersistent {
public:
    int value = 0;

protected:
    // Fills a TPoint from value; any other target goes to the base, which raises EConvertError
    // when nothing handles the pair.
    void AssignTo(TPersistent* dest) const override
    {
        if (auto point = dynamic_cast<TPoint*>(dest)) {
            point->x = value;
            return;
        }
        TPersistent::AssignTo(dest);
    }
};

namespace inner {
class TNested : public TObject {};
}  // namespace inner

}  // namespace

// ClassName gives the dynamic type even through a TObject reference, and without namespace
// prefixes, so inner::TNested is "TNested".
TEST(Persistent, ClassNameIsTheMostDerivedClassWithoutScope)
{
    TPoint point;
    const TObject& asObject = point;
    EXPECT_EQ(asObject.ClassName(), "TPoint");
    EXPECT_EQ(inner::TNested().ClassName(), "TNested");
}

TEST(Persistent, AssignAsksTheSourceWhenTheTargetDoesNotKnowIt)
{
    TPoint target;
    TScalar scalar;
    scalar.value = 7;
    target.Assign(&scalar);
    EXPECT_EQ(target.x, 7);
}

TEST(Persistent, AssignErrorNamesBothClasses)
{
    TPoint point;
    TScalar scalar;
    try {
        // TScalar has no Assign of its own and TPoint no AssignTo, so the request fails and the
        // message names the source first.
        scalar.Assign(&point);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TPoint to a TScalar");
    }
    try {
        // A null source is named "nil" in the message.
        point.Assign(nullptr);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a nil to a TPoint");
    }
}

// HandleException passes the exception to the hook. The hook is cleared afterwards because it
// captures shown by reference and must not outlive it.
TEST(Exceptions, HandlerHookReceivesWhatReachesTheLoop)
{
    std::string shown;
    SetExceptionHandler([&](const std::exception& e) { shown = e.what(); });
    HandleException(EListError("List index out of bounds (3)"));
    SetExceptionHandler(nullptr);
    EXPECT_EQ(shown, "List index out of bounds (3)");
}

TEST(ProgramDir, RunningProgramAndOverride)
{
    char buffer[4096];
    // readlink adds no terminating NUL, so the expected name is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    ASSERT_GT(length, 0);
    EXPECT_EQ(ApplicationExeName(), std::string(buffer, static_cast<std::size_t>(length)));

    // A set name overrides the real path, and an empty name brings the real one back.
    SetApplicationExeName("/tmp/somewhere/plovrant");
    EXPECT_EQ(ApplicationExeName(), "/tmp/somewhere/plovrant");
    SetApplicationExeName("");
    EXPECT_EQ(ApplicationExeName(), std::string(buffer, static_cast<std::size_t>(length)));
}
