// The modal "Direct3D Settings" dialog: walks the device enumeration to edit a copy of the
// frame's DeviceSettings. Every selection refills the lists below it through posted selection
// notifications, so one change cascades down to the present interval.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <cstdint>

#include "frame/DeviceEnumeration.h"
#include "frame/DeviceSettings.h"

class QComboBox;
class QRadioButton;
class QWidget;

namespace tamrix {

class DeviceSettingsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DeviceSettingsDialog)

public:
    enum ControlId {
        ID_DEVICE = 1000,
        ID_ADAPTER = 1002,
        ID_ADAPTER_FORMAT = 1003,
        ID_RESOLUTION = 1004,
        ID_MULTISAMPLE_TYPE = 1005,
        ID_REFRESH_RATE = 1006,
        ID_BACK_BUFFER_FORMAT = 1007,
        ID_DEPTH_STENCIL_FORMAT = 1008,
        ID_VERTEX_PROCESSING = 1009,
        ID_PRESENT_INTERVAL = 1010,
        ID_MULTISAMPLE_QUALITY = 1011,
        ID_WINDOWED = 1016,
        ID_FULLSCREEN = 1018,
    };

    DeviceSettingsDialog(const DeviceEnumeration& enumeration, const DeviceSettings& settings, QWidget* owner);

    // Runs the dialog modally; on OK copies the edited settings into settings and returns true,
    // on Cancel leaves them as they were and returns false.
    static bool Edit(const DeviceEnumeration& enumeration, DeviceSettings& settings, QWidget* owner);

    // The edited copy.
    const DeviceSettings& Settings() const { return copy; }
    QComboBox* Combo(ControlId id) const;
    QRadioButton* WindowedButton() const { return windowedButton; }
    QRadioButton* FullScreenButton() const { return fullScreenButton; }

private:
    void BuildControls();
    void SelectionChanged(ControlId id);
    void AdapterChanged();
    void DeviceChanged();
    void ModeChosen();
    void AdapterFormatChanged();
    void ResolutionChanged();
    void BackBufferFormatChanged();
    void DepthStencilFormatChanged();
    void MultiSampleTypeChanged();

    // Posts a selection-change notification for the list to the dialog itself.
    void PostSelectionChange(ControlId id);
    // Selects the first item carrying value and posts the notification.
    void SelectByValue(ControlId id, std::uint64_t value);
    // Selects item 0 (and posts) when nothing is selected and there are items.
    void EnsureSelection(ControlId id);
    // Adds an item; with once, only if no item has the same text yet.
    void AddItem(ControlId id, const QString& text, std::uint64_t value, bool once = false);
    void ClearItems(ControlId id);
    // The selected item's value; 0 with no selection.
    std::uint64_t SelectedValue(ControlId id) const;
    // The enumeration entry an adapter or device item carries; null with no selection.
    template <typename Entry>
    const Entry* SelectedEntry(ControlId id) const {
        return reinterpret_cast<const Entry*>(static_cast<std::uintptr_t>(SelectedValue(id)));
    }

    const DeviceEnumeration& enumeration;
    DeviceSettings copy;
    QComboBox* adapterCombo = nullptr;
    QComboBox* deviceCombo = nullptr;
    QComboBox* adapterFormatCombo = nullptr;
    QComboBox* resolutionCombo = nullptr;
    QComboBox* refreshRateCombo = nullptr;
    QComboBox* backBufferFormatCombo = nullptr;
    QComboBox* depthStencilCombo = nullptr;
    QComboBox* multiSampleTypeCombo = nullptr;
    QComboBox* multiSampleQualityCombo = nullptr;
    QComboBox* vertexProcessingCombo = nullptr;
    QComboBox* presentIntervalCombo = nullptr;
    QRadioButton* windowedButton = nullptr;
    QRadioButton* fullScreenButton = nullptr;
};

}  // namespace tamrix
