// The settings dialog: its layout in dialog units and the selection cascade over the lists.
#include "frame/DeviceSettingsDialog.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <algorithm>

#include "frame/DialogUnits.h"
#include "frame/FormatName.h"

namespace tamrix {
namespace {

// Lists compare texts only below this length, as the dialog always has.
constexpr int MAX_COMPARED_TEXT = 200;

QString DeviceTypeName(DeviceType type) {
    switch (type) {
        case DEVTYPE_HAL: return QStringLiteral("HAL");
        case DEVTYPE_REF: return DeviceSettingsDialog::tr("Reference");
        case DEVTYPE_SW: return DeviceSettingsDialog::tr("Software");
    }
    // Reached only by a value outside the listed enumerators, as every case above returns.
    return DeviceSettingsDialog::tr("Unknown Device Type");
}

QString VertexProcessingName(std::uint32_t kind) {
    switch (kind) {
        case VP_SOFTWARE: return DeviceSettingsDialog::tr("Software Vertex Processing");
        case VP_MIXED: return DeviceSettingsDialog::tr("Mixed Vertex Processing");
        case VP_HARDWARE: return DeviceSettingsDialog::tr("Hardware Vertex Processing");
        case VP_PURE_HARDWARE: return DeviceSettingsDialog::tr("Pure Hardware Vertex Processing");
        default: return DeviceSettingsDialog::tr("Unknown Vertex Processing Type");
    }
}

QString PresentIntervalName(std::uint32_t interval) {
    switch (interval) {
        case PRESENT_INTERVAL_DEFAULT:
            //: The Present Interval list: how many screen refreshes a frame waits for
            return DeviceSettingsDialog::tr("Default");
        case PRESENT_INTERVAL_ONE: return DeviceSettingsDialog::tr("One");
        case PRESENT_INTERVAL_TWO: return DeviceSettingsDialog::tr("Two");
        case PRESENT_INTERVAL_THREE: return DeviceSettingsDialog::tr("Three");
        case PRESENT_INTERVAL_FOUR: return DeviceSettingsDialog::tr("Four");
        case PRESENT_INTERVAL_IMMEDIATE: return DeviceSettingsDialog::tr("Immediate");
        default: return DeviceSettingsDialog::tr("Unknown Present Interval");
    }
}

QString MultiSampleName(std::uint32_t type) {
    if (type == MULTISAMPLE_NONE) return DeviceSettingsDialog::tr("None");
    if (type == MULTISAMPLE_NONMASKABLE) return DeviceSettingsDialog::tr("Maskable");
    // Past the two named types, a value up to 16 is taken as the sample count itself, so 4 reads
    // "4 Samples"; larger values fall through to the unknown text.
    if (type <= 16) {
        //: The Antialiasing Type list: %1 samples per pixel
        return DeviceSettingsDialog::tr("%1 Samples").arg(type);
    }
    return DeviceSettingsDialog::tr("Unknown Multisample Type");
}

QString RefreshRateText(std::uint32_t rate) {
    return rate == 0 ? DeviceSettingsDialog::tr("Default Rate") : DeviceSettingsDialog::tr("%1 Hz").arg(rate);
}

QString ResolutionText(std::uint32_t width, std::uint32_t height) {
    //: A screen size in the Resolution list: %1 is the width, %2 the height in pixels
    return DeviceSettingsDialog::tr("%1 by %2").arg(width).arg(height);
}

// Packs a size into one item value, with the height above the low 16 bits. The width must stay
// below 65536, or it would spill into the height when ResolutionChanged splits the value again.
std::uint64_t ResolutionValue(std::uint32_t width, std::uint32_t height) {
    return static_cast<std::uint64_t>(height) * 65536u + width;
}

// Adapter and device items carry the address of their entry as value, so the enumeration's entries
// must not move or be destroyed while the lists hold them.
std::uint64_t EntryValue(const void* entry) { return reinterpret_cast<std::uintptr_t>(entry); }

}  // namespace

// Works on a copy of the settings, so nothing the user tries reaches the caller's object. Only the
// adapter list is filled here; selecting an item posts a change, and the other lists fill step by
// step once the event loop runs.
DeviceSettingsDialog::DeviceSettingsDialog(const DeviceEnumeration& deviceEnumeration, const DeviceSettings& settings,
                                           QWidget* owner)
    : QDialog(owner), enumeration(deviceEnumeration), copy(settings) {
    BuildControls();

    for (const AdapterEntry& adapter : enumeration.Adapters()) {
        AddItem(ID_ADAPTER, QString::fromStdString(adapter.identifier.description), EntryValue(&adapter));
    }
    if (const AdapterEntry* current = copy.Current().adapter) {
        const auto& adapters = enumeration.Adapters();
        // Matched by ordinal rather than by address, so the current adapter is found even when the
        // settings point to an entry of another enumeration object.
        const auto match = std::find_if(adapters.begin(), adapters.end(), [current](const AdapterEntry& a) {
            return a.adapterOrdinal == current->adapterOrdinal;
        });
        if (match != adapters.end()) SelectByValue(ID_ADAPTER, EntryValue(&*match));
    }
    // Adding items leaves the list without a selection, so when no adapter matched this takes the
    // first one and starts the cascade. After a match it does nothing.
    EnsureSelection(ID_ADAPTER);
}

// Runs the dialog modally and writes the edited copy back only on acceptance. On cancel, settings
// is not touched and the result is false.
bool DeviceSettingsDialog::Edit(const DeviceEnumeration& enumeration, DeviceSettings& settings, QWidget* owner) {
    DeviceSettingsDialog dialog(enumeration, settings, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    settings = dialog.Settings();
    return true;
}

// Creates all controls as direct children of the dialog at fixed positions. Texts passed through
// the two helpers are marked with QT_TR_NOOP, so the translation tools find the literals, while tr
// translates them at run time.
void DeviceSettingsDialog::BuildControls() {
    setWindowTitle(tr("Direct3D Settings"));
    setAccessibleDescription(tr("Chooses the display adapter, the full-screen mode and the device options. OK keeps the "
                                "choice and starts a new game with it; Cancel leaves everything as it was."));
    setFont(DialogUnits::FitFont(QFont("MS Shell Dlg", 8)));
    using du = DialogUnits;
    setFixedSize(du::X(289), du::Y(302));

    // A dialog template draws a group's title across the group's top line, Qt draws it above the
    // frame: the group starts half a title higher, so its first row stays clear of the title.
    const int titleRise = QFontMetrics(font()).height() / 2;
    const auto group = [&](const char* title, QRect r, const char* description) {
        auto* box = new QGroupBox(tr(title), this);
        box->setAccessibleDescription(tr(description));
        // Only the top edge moves. With a font height of 16 the rise is 8, so the box grows 8
        // pixels upwards and its bottom edge stays where the template puts it.
        box->setGeometry(r.adjusted(0, -titleRise, 0, 0));
        // The groups are siblings of the controls they frame, not their parents. Lowering keeps
        // them beneath, so they neither cover the controls nor take their mouse clicks.
        box->lower();
    };
    //: Group box titles run across a frame 276 dialog units wide
    group(QT_TR_NOOP("Adapter and device"), du::Map(5, 5, 276, 47),
          QT_TR_NOOP("Which graphics adapter draws the game, and how."));
    group(QT_TR_NOOP("Display mode settings"), du::Map(5, 56, 276, 98),
          QT_TR_NOOP("Windowed or full screen, and the full-screen mode."));
    group(QT_TR_NOOP("Device settings"), du::Map(7, 158, 274, 118),
          QT_TR_NOOP("Buffers, antialiasing, vertex processing and frame pacing."));

    // Each list is named by its label, which is its buddy.
    const auto combo = [&](ControlId id, const char* label, int labelY, int labelHeight, int comboY,
                           const char* description) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString("combo%1").arg(id));
        box->setAccessibleDescription(tr(description));
        // The height comes from the style's own hint instead of dialog units, while position and
        // width follow the template.
        box->setGeometry(du::X(124), du::Y(comboY), du::X(149), box->sizeHint().height());
        box->setMaxVisibleItems(12);
        auto* text = new QLabel(tr(label), this);
        text->setGeometry(du::Map(16, labelY, 98, labelHeight));
        // The buddy link lets the label's mnemonic key move the focus to the list.
        text->setBuddy(box);
        // The activated signal comes only from a choice by the user, not from setCurrentIndex.
        // Selections made in code therefore have to announce themselves through
        // PostSelectionChange.
        connect(box, &QComboBox::activated, this, [this, id] { SelectionChanged(id); });
        return box;
    };
    adapterCombo = combo(ID_ADAPTER,
                         QT_TR_NOOP("Display &Adapter:"), 17, 10, 15, QT_TR_NOOP("The graphics adapter and screen the game uses."));
    deviceCombo = combo(ID_DEVICE,
                        QT_TR_NOOP("Render &Device:"), 34, 10, 32, QT_TR_NOOP("How the adapter draws: in hardware or in software."));
    adapterFormatCombo = combo(ID_ADAPTER_FORMAT, QT_TR_NOOP("Adapter F&ormat:"), 103, 8, 101,
                               QT_TR_NOOP("The screen's colour format in full screen."));
    resolutionCombo = combo(ID_RESOLUTION,
                            QT_TR_NOOP("&Resolution:"), 120, 8, 118, QT_TR_NOOP("The screen size in full screen, in pixels."));
    refreshRateCombo = combo(ID_REFRESH_RATE, QT_TR_NOOP("R&efresh Rate:"), 137, 8, 135,
                             QT_TR_NOOP("How often the screen is redrawn in full screen."));
    backBufferFormatCombo = combo(ID_BACK_BUFFER_FORMAT, QT_TR_NOOP("&Back Buffer Format:"), 173, 8, 170,
                                  QT_TR_NOOP("The colour format the game draws in."));
    depthStencilCombo = combo(ID_DEPTH_STENCIL_FORMAT, QT_TR_NOOP("De&pth/Stencil Buffer Format:"), 190, 8, 187,
                              QT_TR_NOOP("The depth buffer's format, which decides what hides what."));
    multiSampleTypeCombo = combo(ID_MULTISAMPLE_TYPE, QT_TR_NOOP("Antialiasing Type:"), 207, 10, 204,
                                 QT_TR_NOOP("Samples per pixel that smooth the edges; None is fastest."));
    multiSampleQualityCombo = combo(ID_MULTISAMPLE_QUALITY, QT_TR_NOOP("Antialiasing &Quality:"), 224, 8, 221,
                                    QT_TR_NOOP("The quality level of the chosen antialiasing."));
    vertexProcessingCombo = combo(ID_VERTEX_PROCESSING, QT_TR_NOOP("&Vertex Processing:"), 241, 8, 238,
                                  QT_TR_NOOP("Where the models' corners are computed."));
    presentIntervalCombo = combo(ID_PRESENT_INTERVAL, QT_TR_NOOP("Present &Interval:"), 258, 8, 255,
                                 QT_TR_NOOP("When a finished frame is shown: with the screen's refresh, or at once."));

    // Radio buttons with the same parent exclude each other, so checking one of the two unchecks
    // the other and ModeChosen needs to look at only one.
    windowedButton = new QRadioButton(tr("&Windowed"), this);
    windowedButton->setGeometry(du::Map(16, 68, 98, 15));
    fullScreenButton = new QRadioButton(tr("&Fullscreen"), this);
    fullScreenButton->setGeometry(du::Map(16, 83, 98, 15));
    windowedButton->setAccessibleDescription(tr("Shows the settings for the game in the launcher's window."));
    fullScreenButton->setAccessibleDescription(tr("Shows the settings for full screen, with its screen mode below."));
    // The clicked signal is not sent by setChecked, so code that checks a button must call
    // ModeChosen itself, as DeviceChanged does.
    connect(windowedButton, &QRadioButton::clicked, this, [this] { ModeChosen(); });
    connect(fullScreenButton, &QRadioButton::clicked, this, [this] { ModeChosen(); });

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(du::Map(86, 286, 50, 14));
    ok->setDefault(true);
    ok->setAccessibleDescription(tr("Keeps these settings and starts a new game with them."));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(du::Map(152, 286, 50, 14));
    cancel->setAccessibleDescription(tr("Closes the dialog and changes nothing."));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives null for the two mode buttons, which have no list. The list helpers below use the result
// without a test, so they must be called with the id of a list.
QComboBox* DeviceSettingsDialog::Combo(ControlId id) const {
    switch (id) {
        case ID_DEVICE: return deviceCombo;
        case ID_ADAPTER: return adapterCombo;
        case ID_ADAPTER_FORMAT: return adapterFormatCombo;
        case ID_RESOLUTION: return resolutionCombo;
        case ID_MULTISAMPLE_TYPE: return multiSampleTypeCombo;
        case ID_REFRESH_RATE: return refreshRateCombo;
        case ID_BACK_BUFFER_FORMAT: return backBufferFormatCombo;
        case ID_DEPTH_STENCIL_FORMAT: return depthStencilCombo;
        case ID_VERTEX_PROCESSING: return vertexProcessingCombo;
        case ID_PRESENT_INTERVAL: return presentIntervalCombo;
        case ID_MULTISAMPLE_QUALITY: return multiSampleQualityCombo;
        case ID_WINDOWED:
        case ID_FULLSCREEN: break;
    }
    return nullptr;
}

// Queues the change instead of calling the handler directly. The running handler thus finishes
// filling its lists before the next step reads them, and posted steps run in the order they were
// posted. With the dialog as context, calls still pending when it is destroyed are dropped.
void DeviceSettingsDialog::PostSelectionChange(ControlId id) {
    QMetaObject::invokeMethod(this, [this, id] { SelectionChanged(id); }, Qt::QueuedConnection);
}

// Selects the first item with the value and posts the change, even if that item was already
// current. Without a match the selection stays as it is, which after a refill means none, so
// callers usually follow up with EnsureSelection.
void DeviceSettingsDialog::SelectByValue(ControlId id, std::uint64_t value) {
    QComboBox* box = Combo(id);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toULongLong() == value) {
            box->setCurrentIndex(i);
            PostSelectionChange(id);
            return;
        }
    }
}

// The fallback after SelectByValue: takes the first item when none is selected. The posted change
// also carries that replacement into the settings copy. An empty list posts nothing, so the
// cascade ends there.
void DeviceSettingsDialog::EnsureSelection(ControlId id) {
    QComboBox* box = Combo(id);
    if (box->currentIndex() < 0 && box->count() > 0) {
        box->setCurrentIndex(0);
        PostSelectionChange(id);
    }
}

// With once set, an item whose text is already listed is dropped, and the first one's value
// stands. Callers use it where several combinations or modes lead to the same entry.
void DeviceSettingsDialog::AddItem(ControlId id, const QString& text, std::uint64_t value, bool once) {
    QComboBox* box = Combo(id);
    if (once) {
        for (int i = 0; i < box->count(); ++i) {
            const QString item = box->itemText(i);
            if (item.size() < MAX_COMPARED_TEXT && item == text) return;
        }
    }
    // Has to be read before the item is added, as the count is at least one afterwards.
    const bool first = box->count() == 0;
    box->addItem(text, QVariant::fromValue<qulonglong>(value));
    // A list starts with nothing selected, whatever the widget does with a first item.
    if (first) box->setCurrentIndex(-1);
}

void DeviceSettingsDialog::ClearItems(ControlId id) { Combo(id)->clear(); }

// Gives 0 when nothing is selected. That is not distinct from an item whose value is 0, such as
// the default refresh rate; for adapters and devices it serves as the null that their handlers
// test for.
std::uint64_t DeviceSettingsDialog::SelectedValue(ControlId id) const {
    const QComboBox* box = Combo(id);
    return box->currentIndex() < 0 ? 0 : box->currentData().toULongLong();
}

// The meeting point of user choices and posted changes. The order is adapter, device, mode,
// adapter format, then back buffer format, which refills depth format, vertex processing and
// present interval; depth format leads on to antialiasing type and then quality. In full screen
// the adapter format also refills resolution, and that the refresh rate. Each handler stores its
// choice and refills the lists that depend on it.
void DeviceSettingsDialog::SelectionChanged(ControlId id) {
    DeviceSettings::Part& part = copy.Current();
    switch (id) {
        case ID_ADAPTER: AdapterChanged(); break;
        case ID_DEVICE: DeviceChanged(); break;
        case ID_ADAPTER_FORMAT: AdapterFormatChanged(); break;
        case ID_RESOLUTION: ResolutionChanged(); break;
        case ID_REFRESH_RATE:
            // In windowed mode the list only displays the part's mode, so its posted change must
            // not write into the full-screen part.
            if (!copy.windowed) copy.fullScreenPart.displayMode.refreshRate = static_cast<std::uint32_t>(SelectedValue(id));
            break;
        case ID_BACK_BUFFER_FORMAT: BackBufferFormatChanged(); break;
        case ID_DEPTH_STENCIL_FORMAT: DepthStencilFormatChanged(); break;
        case ID_MULTISAMPLE_TYPE: MultiSampleTypeChanged(); break;
        case ID_MULTISAMPLE_QUALITY: part.multiSampleQuality = static_cast<std::uint32_t>(SelectedValue(id)); break;
        case ID_VERTEX_PROCESSING:
            part.vertexProcessing = static_cast<VertexProcessingKind>(SelectedValue(id));
            break;
        case ID_PRESENT_INTERVAL: part.presentInterval = static_cast<std::uint32_t>(SelectedValue(id)); break;
        case ID_WINDOWED:
        case ID_FULLSCREEN: ModeChosen(); break;
    }
}

void DeviceSettingsDialog::AdapterChanged() {
    const auto* adapter = SelectedEntry<AdapterEntry>(ID_ADAPTER);
    if (!adapter) return;
    DeviceSettings::Part& part = copy.Current();
    part.adapter = adapter;

    ClearItems(ID_DEVICE);
    for (const DeviceEntry& device : adapter->devices) {
        AddItem(ID_DEVICE, DeviceTypeName(device.deviceType), EntryValue(&device));
    }
    // The combination still comes from the previous choice, so its device type carries over. If
    // hardware was in use on one adapter, the hardware entry of the newly chosen adapter is
    // selected; entries are compared by type because each adapter has its own.
    if (part.combination) {
        for (const DeviceEntry& device : adapter->devices) {
            if (device.deviceType == part.combination->deviceType) {
                SelectByValue(ID_DEVICE, EntryValue(&device));
                break;
            }
        }
    }
    EnsureSelection(ID_DEVICE);
}

// Decides which modes the device offers, then hands over to ModeChosen, which fills the mode lists
// for the checked button.
void DeviceSettingsDialog::DeviceChanged() {
    const auto* device = SelectedEntry<DeviceEntry>(ID_DEVICE);
    if (!device) return;
    copy.Current().device = device;

    const auto& combinations = device->combinations;
    const bool canWindow = std::any_of(combinations.begin(), combinations.end(),
                                       [](const DeviceCombination& c) { return c.windowed; });
    const bool canFullScreen = std::any_of(combinations.begin(), combinations.end(),
                                           [](const DeviceCombination& c) { return !c.windowed; });
    windowedButton->setEnabled(canWindow);
    fullScreenButton->setEnabled(canFullScreen);
    // Windowed mode is kept only if it was current and the device has a windowed combination;
    // otherwise the full-screen button is checked.
    if (copy.windowed && canWindow) {
        windowedButton->setChecked(true);
    } else {
        fullScreenButton->setChecked(true);
    }
    ModeChosen();
}

void DeviceSettingsDialog::ModeChosen() {
    // Both are read from the lists and not from a part: AdapterChanged and DeviceChanged update
    // only the current part, so the other one may still name an earlier adapter or device when the
    // mode switches.
    const auto* adapter = SelectedEntry<AdapterEntry>(ID_ADAPTER);
    const auto* device = SelectedEntry<DeviceEntry>(ID_DEVICE);
    ClearItems(ID_ADAPTER_FORMAT);
    if (windowedButton->isChecked()) {
        copy.windowed = true;
        DeviceSettings::Part& part = copy.windowedPart;
        part.adapter = adapter;
        part.device = device;
        // A windowed game does not change the screen mode, so each of the three lists gets the
        // part's own mode as its single entry and is disabled.
        const DisplayMode& mode = part.displayMode;

        AddItem(ID_ADAPTER_FORMAT, QString::fromStdString(FormatName(mode.format)), mode.format);
        // This post is what refills the back buffer list in windowed mode. Those for resolution
        // and refresh rate below end without effect there, as their handlers act only in full
        // screen.
        SelectByValue(ID_ADAPTER_FORMAT, mode.format);
        ClearItems(ID_RESOLUTION);
        AddItem(ID_RESOLUTION, ResolutionText(mode.width, mode.height), ResolutionValue(mode.width, mode.height));
        SelectByValue(ID_RESOLUTION, ResolutionValue(mode.width, mode.height));
        ClearItems(ID_REFRESH_RATE);
        AddItem(ID_REFRESH_RATE, RefreshRateText(mode.refreshRate), mode.refreshRate);
        SelectByValue(ID_REFRESH_RATE, mode.refreshRate);
        for (QComboBox* box : {adapterFormatCombo, resolutionCombo, refreshRateCombo}) box->setEnabled(false);
        return;
    }

    copy.windowed = false;
    DeviceSettings::Part& part = copy.fullScreenPart;
    part.adapter = adapter;
    part.device = device;
    if (device) {
        for (const DeviceCombination& combination : device->combinations) {
            if (combination.windowed) continue;
            // Several combinations can share an adapter format and differ in back buffer or other
            // options, so repeated names are left out.
            AddItem(ID_ADAPTER_FORMAT, QString::fromStdString(FormatName(combination.adapterFormat)),
                    combination.adapterFormat, true);
        }
    }
    // Keeps the previous format if the device still offers it; otherwise the next line takes the
    // first one listed. Resolution and refresh rate follow from the posted change.
    SelectByValue(ID_ADAPTER_FORMAT, part.displayMode.format);
    EnsureSelection(ID_ADAPTER_FORMAT);
    for (QComboBox* box : {adapterFormatCombo, resolutionCombo, refreshRateCombo}) box->setEnabled(true);
}

void DeviceSettingsDialog::AdapterFormatChanged() {
    const auto format = static_cast<Format>(SelectedValue(ID_ADAPTER_FORMAT));
    DeviceSettings::Part& part = copy.Current();
    if (!copy.windowed) {
        DisplayMode& mode = copy.fullScreenPart.displayMode;
        // In full screen, mode belongs to the same part that part refers to, so this store also
        // sets the format the back buffer loop below filters by. In windowed mode the part's
        // format stays unchanged.
        mode.format = format;
        ClearItems(ID_RESOLUTION);
        if (part.adapter) {
            for (const DisplayMode& m : part.adapter->displayModes) {
                if (m.format == format) {
                    // Modes differ by refresh rate too: 1024x768 at 60, 75 and 85 Hz gives one
                    // item here and three in the refresh rate list.
                    AddItem(ID_RESOLUTION, ResolutionText(m.width, m.height), ResolutionValue(m.width, m.height), true);
                }
            }
        }
        // The mode still holds the old size at this point, so the user keeps the resolution when
        // the new format supports it.
        SelectByValue(ID_RESOLUTION, ResolutionValue(mode.width, mode.height));
        EnsureSelection(ID_RESOLUTION);
    }

    ClearItems(ID_BACK_BUFFER_FORMAT);
    if (part.device) {
        for (const DeviceCombination& combination : part.device->combinations) {
            if (combination.windowed == copy.windowed && combination.adapterFormat == part.displayMode.format) {
                AddItem(ID_BACK_BUFFER_FORMAT, QString::fromStdString(FormatName(combination.backBufferFormat)),
                        combination.backBufferFormat, true);
            }
        }
    }
    // Only the back buffer format of the former combination is used, to keep that choice.
    // BackBufferFormatChanged then finds the combination that fits the current device.
    if (part.combination) SelectByValue(ID_BACK_BUFFER_FORMAT, part.combination->backBufferFormat);
    EnsureSelection(ID_BACK_BUFFER_FORMAT);
}

void DeviceSettingsDialog::ResolutionChanged() {
    if (copy.windowed) return;
    DeviceSettings::Part& part = copy.fullScreenPart;
    DisplayMode& mode = part.displayMode;
    const std::uint64_t value = SelectedValue(ID_RESOLUTION);
    // Undoes ResolutionValue. For 1024x768 the value is 768 * 65536 + 1024 = 50332672; the
    // remainder gives back 1024 and the quotient 768. Both must be stored before the loop below,
    // which compares modes with them.
    mode.width = static_cast<std::uint32_t>(value % 65536u);
    mode.height = static_cast<std::uint32_t>(value / 65536u);

    ClearItems(ID_REFRESH_RATE);
    if (part.adapter) {
        for (const DisplayMode& m : part.adapter->displayModes) {
            if (m.format == mode.format && m.width == mode.width && m.height == mode.height) {
                AddItem(ID_REFRESH_RATE, RefreshRateText(m.refreshRate), m.refreshRate, true);
            }
        }
    }
    SelectByValue(ID_REFRESH_RATE, mode.refreshRate);
    EnsureSelection(ID_REFRESH_RATE);
}

// Finds the device's combination for the current mode and the two selected formats, then refills
// the lists that depend on it. Without a match the part keeps its former combination and the lists
// stay as they are.
void DeviceSettingsDialog::BackBufferFormatChanged() {
    DeviceSettings::Part& part = copy.Current();
    if (!part.device) return;
    const auto adapterFormat = static_cast<Format>(SelectedValue(ID_ADAPTER_FORMAT));
    const auto backBufferFormat = static_cast<Format>(SelectedValue(ID_BACK_BUFFER_FORMAT));
    const auto& combinations = part.device->combinations;
    const auto match = std::find_if(combinations.begin(), combinations.end(), [&](const DeviceCombination& c) {
        return c.windowed == copy.windowed && c.adapterFormat == adapterFormat && c.backBufferFormat == backBufferFormat;
    });
    if (match == combinations.end()) return;
    const DeviceCombination& combination = *match;
    // Stored before any change is posted, because the depth format and antialiasing handlers take
    // their options from the part's combination.
    part.combination = &combination;

    ClearItems(ID_DEPTH_STENCIL_FORMAT);
    if (enumeration.usesDepthBuffer) {
        for (const Format format : combination.depthStencilFormats) {
            AddItem(ID_DEPTH_STENCIL_FORMAT, QString::fromStdString(FormatName(format)), format);
        }
        SelectByValue(ID_DEPTH_STENCIL_FORMAT, part.depthStencilFormat);
        EnsureSelection(ID_DEPTH_STENCIL_FORMAT);
        depthStencilCombo->setEnabled(true);
    } else {
        AddItem(ID_DEPTH_STENCIL_FORMAT, tr("(not used)"), 0);
        // Selecting the placeholder still posts a change. That is needed even without a depth
        // buffer, because DepthStencilFormatChanged is what fills the antialiasing list.
        SelectByValue(ID_DEPTH_STENCIL_FORMAT, 0);
        depthStencilCombo->setEnabled(false);
    }

    ClearItems(ID_VERTEX_PROCESSING);
    for (const VertexProcessingKind kind : combination.vertexProcessingKinds) {
        AddItem(ID_VERTEX_PROCESSING, VertexProcessingName(kind), kind);
    }
    SelectByValue(ID_VERTEX_PROCESSING, part.vertexProcessing);
    EnsureSelection(ID_VERTEX_PROCESSING);

    ClearItems(ID_PRESENT_INTERVAL);
    for (const std::uint32_t interval : combination.presentIntervals) {
        AddItem(ID_PRESENT_INTERVAL, PresentIntervalName(interval), interval);
    }
    SelectByValue(ID_PRESENT_INTERVAL, part.presentInterval);
    EnsureSelection(ID_PRESENT_INTERVAL);
}

void DeviceSettingsDialog::DepthStencilFormatChanged() {
    DeviceSettings::Part& part = copy.Current();
    const auto depthFormat = static_cast<Format>(SelectedValue(ID_DEPTH_STENCIL_FORMAT));
    // Without a depth buffer the selected value is only the placeholder's 0, so the stored format
    // is left alone.
    if (enumeration.usesDepthBuffer) part.depthStencilFormat = depthFormat;
    if (!part.combination) return;

    ClearItems(ID_MULTISAMPLE_TYPE);
    for (const std::uint32_t type : part.combination->multiSampleTypes) {
        // Sample types that conflict with the chosen depth format are not offered. If that removes
        // the stored type, the first remaining one is selected below and its posted change stores
        // it.
        if (!part.combination->Conflicts(depthFormat, type)) AddItem(ID_MULTISAMPLE_TYPE, MultiSampleName(type), type);
    }
    SelectByValue(ID_MULTISAMPLE_TYPE, part.multiSampleType);
    EnsureSelection(ID_MULTISAMPLE_TYPE);
}

void DeviceSettingsDialog::MultiSampleTypeChanged() {
    DeviceSettings::Part& part = copy.Current();
    part.multiSampleType = static_cast<std::uint32_t>(SelectedValue(ID_MULTISAMPLE_TYPE));
    // The count is exclusive: 3 levels give the items 0, 1 and 2. A stored quality of 5 would then
    // find no match, so level 0 is selected and written back by the posted change.
    const std::uint32_t levels = part.combination ? part.combination->QualityCount(part.multiSampleType) : 0;

    ClearItems(ID_MULTISAMPLE_QUALITY);
    for (std::uint32_t level = 0; level < levels; ++level) {
        AddItem(ID_MULTISAMPLE_QUALITY, QString::number(level), level);
    }
    SelectByValue(ID_MULTISAMPLE_QUALITY, part.multiSampleQuality);
    EnsureSelection(ID_MULTISAMPLE_QUALITY);
}

}  // namespace tamrix
