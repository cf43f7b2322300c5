// The settings dialog driven like a user would: its opening state, the selection cascade, the
// list texts, OK versus Cancel, and a layout in fixed pixels that fits its texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "frame/DevicePicks.h"
#include "frame/DeviceSettingsDialog.h"
#include "frame/FormatName.h"
#include "tests/frame/FakeGraphicsDriver.h"
#include "tests/frame/QtTestApplication.h"

namespace tamrix {
namespace {

using Dialog = DeviceSettingsDialog;
using Texts = std::vector<std::string>;

// Handles every posted notification, including those posted while handling.
void Settle() {
    // The fixed count lets a chain of notifications, where one refill posts the next, run to its
    // end, yet the helper still returns if handlers keep posting. It does not wait for timers that
    // are not yet due.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// Keeps the list's own order, so comparing the result with a Texts value checks order and count as
// well as wording. An empty list gives an empty vector.
Texts Items(const QComboBox* box) {
    Texts texts;
    for (int i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i).toStdString());
    return texts;
}

// Moves the list's selection to text with the arrow keys, as a user would.
void Choose(QComboBox* box, const QString& text) {
    // The match is exact and case-sensitive, so the depth entry "16 Bit " needs its trailing
    // space. A missing text gives -1 and the assertion leaves only this helper; the calling test
    // runs on.
    const int target = box->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    // Every entry on the way is really selected and its cascade runs, so going from "Pure Hardware
    // Vertex Processing" to the software entry also selects the hardware one. The target index is
    // looked up once, so these steps must not reorder the box being driven. Reaching the target is
    // the only exit, so the box must be enabled and answer the arrow keys.
    while (box->currentIndex() != target) {
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        Settle();
    }
}

class DeviceSettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets cannot be built without a QApplication, so this comes before any test opens a
        // dialog.
        EnsureApplication();
        driver = FakeGraphicsDriver::Typical();
    }
    // Enumerates the driver and makes the frame's initial choice.
    void Enumerate() {
        // Kept out of SetUp so that a test can first change the driver or the enumeration's
        // options; changes made to them afterwards would not be in the enumerated data. Changes to
        // the settings go after this call instead, because the initial choice fills them in.
        ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);
        ASSERT_EQ(ChooseInitialSettings(enumeration, *driver, 640, 480, settings), RESULT_OK);
    }
    // The dialog must be shown because the tests send it real mouse and key events and check which
    // children are visible. Settling before the return means that the lists are filled when a test
    // reads them.
    std::unique_ptr<Dialog> Open() {
        auto dialog = std::make_unique<Dialog>(enumeration, settings, nullptr);
        dialog->show();
        Settle();
        return dialog;
    }

    std::unique_ptr<FakeGraphicsDriver> driver;
    DeviceEnumeration enumeration;
    DeviceSettings settings;
};

TEST_F(DeviceSettingsDialogTest, OpensOnTheCurrentWindowedChoiceWithTheDesktopModeLocked) {
    Enumerate();
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Direct3D Settings");
    EXPECT_EQ(dialog->Combo(Dialog::ID_ADAPTER)->currentText().toStdString(), "Fake Hardware 9000");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_DEVICE)), (Texts{"HAL", "Reference"}));
    EXPECT_EQ(dialog->Combo(Dialog::ID_DEVICE)->currentText().toStdString(), "HAL");
    EXPECT_TRUE(dialog->WindowedButton()->isChecked());
    EXPECT_TRUE(dialog->FullScreenButton()->isEnabled());

    // In windowed mode the desktop decides these three values, so each list holds one selected
    // entry and is disabled. The texts come from the fake adapter's default desktop of 1024 x 768
    // at 75 Hz in X8R8G8B8.
    for (const auto& [id, text] : std::vector<std::pair<Dialog::ControlId, std::string>>{
             {Dialog::ID_ADAPTER_FORMAT, "32 Bit (X8 R8 G8 B8)"},
             {Dialog::ID_RESOLUTION, "1024 by 768"},
             {Dialog::ID_REFRESH_RATE, "75 Hz"}}) {
        const QComboBox* box = dialog->Combo(id);
        EXPECT_EQ(Items(box), Texts{text});
        EXPECT_EQ(box->currentIndex(), 0);
        EXPECT_FALSE(box->isEnabled());
    }
    const auto current = [&](Dialog::ControlId id) { return dialog->Combo(id)->currentText().toStdString(); };
    // The fake accepts back buffers whose colour channel depth equals the adapter format's, so
    // both 8-bit layouts pass. The selected one is the adapter's own format, although it is second
    // in the list.
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_BACK_BUFFER_FORMAT)), (Texts{"32 Bit (A8 R8 G8 B8)", "32 Bit (X8 R8 G8 B8)"}));
    EXPECT_EQ(current(Dialog::ID_BACK_BUFFER_FORMAT), "32 Bit (X8 R8 G8 B8)");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_DEPTH_STENCIL_FORMAT)), (Texts{"32 Bit (D24 S8)", "32 Bit (D24 X8)", "16 Bit "}));
    // These are the types that the fake supports by default. "None" has one quality level there,
    // which is why the quality list holds just "0".
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_TYPE)), (Texts{"None", "Maskable", "2 Samples", "4 Samples"}));
    EXPECT_EQ(current(Dialog::ID_MULTISAMPLE_TYPE), "None");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_QUALITY)), Texts{"0"});
    // The hardware device's caps include transform and lighting as well as pure device, which
    // brings in the two hardware entries.
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_VERTEX_PROCESSING)),
              (Texts{"Pure Hardware Vertex Processing", "Hardware Vertex Processing", "Software Vertex Processing"}));
    EXPECT_EQ(current(Dialog::ID_VERTEX_PROCESSING), "Pure Hardware Vertex Processing");
    // The device's caps also allow an interval of two, but the list offers it only in full screen,
    // as the cascade test checks.
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_PRESENT_INTERVAL)), (Texts{"Default", "Immediate", "One"}));

    // Labels lead to their lists by their mnemonics.
    const auto labels = dialog->findChildren<QLabel*>();
    const auto depthLabel = std::find_if(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->text() == "De&pth/Stencil Buffer Format:";
    });
    ASSERT_NE(depthLabel, labels.end());
    EXPECT_EQ((*depthLabel)->buddy(), dialog->Combo(Dialog::ID_DEPTH_STENCIL_FORMAT));
}

TEST_F(DeviceSettingsDialogTest, LayoutHasFixedPixelsAndEveryTextFitsBelowItsGroupsTitle) {
    Enumerate();
    const auto dialog = Open();
    // The expected pixels follow from 1.5 per horizontal and 1.625 per vertical dialog unit,
    // rounded to the nearest: 289 x 1.5 = 433.5 gives 434, and 302 x 1.625 = 490.75 gives 491. In
    // the same way the OK button's top of 286 units becomes 464.75, so 465.
    EXPECT_EQ(dialog->size(), QSize(434, 491));  // 289 x 302 dialog units
    // Fixed places: the adapter list at 124, 15 units and the OK button at 86, 286, 50 x 14.
    EXPECT_EQ(dialog->findChild<QComboBox*>("combo1002")->pos(), QPoint(186, 24));
    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == "OK") ok = button;
    }
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(129, 465, 75, 23));

    // The ampersands are removed before measuring because they mark mnemonics and are not drawn.
    // Each text is measured in its widget's own font, and extra adds pixels for anything drawn
    // beside the text.
    const auto fits = [](QWidget* widget, const QString& text, int extra) {
        const QFontMetrics metrics(widget->font());
        EXPECT_LE(metrics.horizontalAdvance(QString(text).remove('&')) + extra, widget->width()) << text.toStdString();
        EXPECT_LE(metrics.height(), widget->height()) << text.toStdString();
    };
    for (QLabel* label : dialog->findChildren<QLabel*>()) fits(label, label->text(), 0);
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
        // A radio button also needs room for its indicator and spacing, so its size hint is
        // compared instead of the bare text width.
        EXPECT_LE(radio->sizeHint().width(), radio->width()) << radio->text().toStdString();
    }
    // The first row of every group sits clear of the group's title.
    const QList<QGroupBox*> groups = dialog->findChildren<QGroupBox*>();
    ASSERT_EQ(groups.size(), 3);
    for (QGroupBox* group : groups) {
        // The group is a sibling of the controls it frames, so adding its y to the top of its
        // contents gives a position in dialog coordinates, comparable with the y of the other
        // children.
        const int titleBottom = group->y() + group->contentsRect().top();
        int firstRow = dialog->height();
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            // Geometry is relative to the parent, so only direct children of the dialog can be
            // compared. Groups are skipped because a rectangle contains itself, and the group's
            // own top would then count as the first row.
            if (child->parent() != dialog.get() || qobject_cast<QGroupBox*>(child) || !child->isVisible()) continue;
            if (group->geometry().contains(child->geometry())) firstRow = std::min(firstRow, child->y());
        }
        EXPECT_GE(firstRow - titleBottom, 3) << group->title().toStdString();
    }
}

TEST_F(DeviceSettingsDialogTest, DesktopRateZeroShowsAsDefaultRate) {
    // Set before enumerating, since the windowed refresh rate shown by the dialog comes from the
    // desktop mode.
    driver->adapters[0].desktop.refreshRate = 0;
    Enumerate();
    const auto dialog = Open();
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_REFRESH_RATE)), Texts{"Default Rate"});
}

TEST_F(DeviceSettingsDialogTest, FullScreenChoiceCascadesThroughFormatsModesAndRates) {
    Enumerate();
    const auto dialog = Open();
    // On the indicator: a radio button takes clicks on its indicator and label only.
    QRadioButton* fullScreen = dialog->FullScreenButton();
    QTest::mouseClick(fullScreen, Qt::LeftButton, {}, QPoint(6, fullScreen->height() / 2));
    Settle();
    QComboBox* formats = dialog->Combo(Dialog::ID_ADAPTER_FORMAT);
    EXPECT_TRUE(formats->isEnabled());
    EXPECT_EQ(Items(formats), (Texts{"32 Bit (X8 R8 G8 B8)", "16 Bit (R5 G6 B5)"}));
    // The fake reports its modes unsorted, and the list shows them in ascending order with each
    // size once, although 1024 x 768 exists at two rates. The fake's 320 x 240 mode is not
    // offered.
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_RESOLUTION)), (Texts{"640 by 480", "800 by 600", "1024 by 768"}));
    EXPECT_EQ(dialog->Combo(Dialog::ID_RESOLUTION)->currentText().toStdString(), "1024 by 768");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_REFRESH_RATE)), (Texts{"60 Hz", "75 Hz"}));
    EXPECT_EQ(dialog->Combo(Dialog::ID_REFRESH_RATE)->currentText().toStdString(), "75 Hz");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_PRESENT_INTERVAL)), (Texts{"Default", "Immediate", "One", "Two"}));

    Choose(dialog->Combo(Dialog::ID_REFRESH_RATE), "60 Hz");
    // The fake has a single R5G6B5 mode, 800 x 600 at 60 Hz, so changing the format must replace
    // both the resolution and the rate that were selected for the 32-bit format.
    Choose(formats, "16 Bit (R5 G6 B5)");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_RESOLUTION)), Texts{"800 by 600"});
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_REFRESH_RATE)), Texts{"60 Hz"});
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_BACK_BUFFER_FORMAT)),
              (Texts{"16 Bit (R5 G6 B5)", "16 Bit (A1 R5 G5 B5)", "16 Bit (X1 R5 G5 B5)"}));
    Choose(dialog->Combo(Dialog::ID_BACK_BUFFER_FORMAT), "16 Bit (X1 R5 G5 B5)");
    Choose(dialog->Combo(Dialog::ID_MULTISAMPLE_TYPE), "Maskable");
    // The fake reports four quality levels for this type, and the list numbers them from zero, so
    // the last one is 3.
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_QUALITY)), (Texts{"0", "1", "2", "3"}));
    Choose(dialog->Combo(Dialog::ID_MULTISAMPLE_QUALITY), "2");
    Choose(dialog->Combo(Dialog::ID_VERTEX_PROCESSING), "Software Vertex Processing");

    const DeviceSettings& edited = dialog->Settings();
    EXPECT_FALSE(edited.windowed);
    const DeviceSettings::Part& part = edited.fullScreenPart;
    EXPECT_EQ(part.displayMode, (DisplayMode{800, 600, 60, FORMAT_R5G6B5}));
    // Checked with an assertion because the next lines dereference the pointer.
    ASSERT_NE(part.combination, nullptr);
    EXPECT_EQ(part.combination->adapterFormat, FORMAT_R5G6B5);
    EXPECT_EQ(part.combination->backBufferFormat, FORMAT_X1R5G5B5);
    EXPECT_FALSE(part.combination->windowed);
    EXPECT_EQ(part.multiSampleType, 1u);
    EXPECT_EQ(part.multiSampleQuality, 2u);
    EXPECT_EQ(part.vertexProcessing, VP_SOFTWARE);
    // The windowed part is as it was.
    EXPECT_EQ(edited.windowedPart.combination, settings.windowedPart.combination);
}

TEST_F(DeviceSettingsDialogTest, ChoosingTheReferenceDeviceRefillsItsLists) {
    Enumerate();
    const auto dialog = Open();
    Choose(dialog->Combo(Dialog::ID_DEVICE), "Reference");
    // The reference device has default caps without the hardware flags, so software processing is
    // all that remains. The earlier pure hardware choice has to be replaced, not merely hidden.
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_VERTEX_PROCESSING)), Texts{"Software Vertex Processing"});
    EXPECT_EQ(dialog->Settings().windowedPart.device->deviceType, DEVTYPE_REF);
    EXPECT_EQ(dialog->Settings().windowedPart.combination->deviceType, DEVTYPE_REF);
    EXPECT_EQ(dialog->Settings().windowedPart.vertexProcessing, VP_SOFTWARE);
}

TEST_F(DeviceSettingsDialogTest, DepthFormatConflictingWithEveryMultisampleTypeEmptiesThatList) {
    // With this script D16 supports no multisample type at all, not even none. Other surfaces get
    // one level for type 0 and three for type 1, so the quality list runs from 0 to 2.
    driver->multiSampleLevels = [](DeviceType, Format surface, std::uint32_t type) -> std::uint32_t {
        if (surface == FORMAT_D16) return 0;
        return type == 0 ? 1 : type == 1 ? 3 : 0;
    };
    Enumerate();
    // Must follow Enumerate, whose initial choice would otherwise overwrite it, and precede Open,
    // which hands the settings to the dialog.
    settings.windowedPart.multiSampleType = 1;
    const auto dialog = Open();
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_TYPE)), (Texts{"None", "Maskable"}));
    EXPECT_EQ(dialog->Combo(Dialog::ID_MULTISAMPLE_TYPE)->currentText().toStdString(), "Maskable");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_QUALITY)), (Texts{"0", "1", "2"}));

    Choose(dialog->Combo(Dialog::ID_DEPTH_STENCIL_FORMAT), "16 Bit ");
    EXPECT_EQ(dialog->Combo(Dialog::ID_MULTISAMPLE_TYPE)->count(), 0);
    // With no type left to select, the quality list is not refilled and keeps the entries of the
    // previous type.
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_QUALITY)), (Texts{"0", "1", "2"}));
    EXPECT_EQ(dialog->Settings().windowedPart.depthStencilFormat, FORMAT_D16);

    Choose(dialog->Combo(Dialog::ID_DEPTH_STENCIL_FORMAT), "32 Bit (D24 X8)");
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_TYPE)), (Texts{"None", "Maskable"}));
}

TEST_F(DeviceSettingsDialogTest, WithoutADepthBufferTheDepthListSaysNotUsed) {
    // The option has to be cleared before enumerating, because the enumeration reads it.
    enumeration.usesDepthBuffer = false;
    Enumerate();
    const auto dialog = Open();
    const QComboBox* depth = dialog->Combo(Dialog::ID_DEPTH_STENCIL_FORMAT);
    EXPECT_EQ(Items(depth), Texts{"(not used)"});
    EXPECT_EQ(depth->currentIndex(), 0);
    EXPECT_FALSE(depth->isEnabled());
    EXPECT_EQ(Items(dialog->Combo(Dialog::ID_MULTISAMPLE_TYPE)), (Texts{"None", "Maskable", "2 Samples", "4 Samples"}));
}

TEST_F(DeviceSettingsDialogTest, OkReturnsTheEditedCopyAndCancelLeavesTheSettingsAlone) {
    Enumerate();
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        // Each pass edits a fresh copy, so the result of one pass cannot leak into the next and
        // the fixture's settings stay the common starting point.
        DeviceSettings edited = settings;
        // A timer event, not a posted call, so that the dialog's own posted notifications run inside it.
        QTimer::singleShot(10, [accept] {
            // Edit blocks until the dialog closes, so this callback is scheduled first and runs
            // inside the dialog's modal loop, where the dialog is the active modal widget.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* box = static_cast<Dialog*>(dialog);
            Settle();
            Choose(box->Combo(Dialog::ID_DEVICE), "Reference");
            const auto buttons = dialog->findChildren<QPushButton*>();
            const auto button = std::find_if(buttons.begin(), buttons.end(), [accept](const QPushButton* b) {
                return b->text() == (accept ? "OK" : "Cancel");
            });
            ASSERT_NE(button, buttons.end());
            QTest::mouseClick(*button, Qt::LeftButton);
        });
        EXPECT_EQ(Dialog::Edit(enumeration, edited, nullptr), accept);
        // The initial choice is the hardware device. After Cancel the copy must still hold it with
        // pure hardware processing, though the dialog had already switched to the reference
        // device; after OK all three values move together.
        EXPECT_EQ(edited.windowedPart.device->deviceType, accept ? DEVTYPE_REF : DEVTYPE_HAL);
        EXPECT_EQ(edited.windowedPart.combination->deviceType, accept ? DEVTYPE_REF : DEVTYPE_HAL);
        EXPECT_EQ(edited.windowedPart.vertexProcessing, accept ? VP_SOFTWARE : VP_PURE_HARDWARE);
    }
}

TEST(FormatNameTest, NamesFormatsByTableAndStripsThePrefixOnRequest) {
    // The flag matters only for names that carry the prefix: 50 gives "D3DFMT_L8" or "L8", while
    // 22 reads the same either way. In 0x32595559 the bytes, lowest first, spell YUY2. Zero has a
    // name of its own, unlike 72, which falls to the unknown text.
    const std::vector<std::tuple<std::uint32_t, bool, std::string>> cases = {
        {0, true, "Unknown"},
        {22, true, "32 Bit (X8 R8 G8 B8)"},
        {71, true, "32 Bit"},
        {80, true, "16 Bit "},
        {113, true, "64 Bit (A16 B16 G16 R16F)"},
        {50, true, "D3DFMT_L8"},
        {50, false, "L8"},
        {FORMAT_DXT3, true, "D3DFMT_DXT3"},
        {0x32595559, false, "YUY2"},
        {0x3154454D, true, "D3DFMT_MULTI2_ARGB8"},
        {22, false, "32 Bit (X8 R8 G8 B8)"},
        {72, true, "Unknown format"},
        {0xFFFFFFFF, false, "Unknown format"},
    };
    for (const auto& [format, withPrefix, text] : cases) EXPECT_EQ(FormatName(format, withPrefix), text) << format;
}

}  // namespace
}  // namespace tamrix
