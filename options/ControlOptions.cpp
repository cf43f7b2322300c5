#include "options/ControlOptions.h"

#include <QSettings>
#include <QStringList>

#include <string>

#include "scene/KeyNames.h"

namespace tamrix {
namespace {

// The INI names of the actions, in GameAction order.
constexpr const char* ACTION_KEYS[GAME_ACTIONS] = {
    "PushForward", "PushBack", "PushLeft", "PushRight", "TurnLeft", "TurnRight",
    "Jump",        "Restart",  "NewGame",  "FullScreen", "Ghost",
};

QString KeyOf(int action, bool pad) {
    return QStringLiteral("Controls/") + QLatin1String(ACTION_KEYS[action]) + (pad ? QStringLiteral("Pad") : QString());
}

// The names of a value: a list as the file gives one written with commas, or a single text (one
// this process wrote, or a quoted one) split at its commas. Empty names are dropped.
QStringList Names(const QVariant& value) {
    QStringList parts = value.typeId() == QMetaType::QStringList ? value.toStringList()
                                                                   : value.toString().split(QLatin1Char(','));
    QStringList names;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty()) names.append(part.trimmed());
    }
    return names;
}

// Reads one action's inputs; named turns a name into an input (empty when unknown).
template <typename Input, typename Named>
bool ReadSlots(const QSettings& file, const QString& key, Input empty, Named named,
               std::array<Input, KEYS_PER_ACTION>& into) {
    const QVariant value = file.value(key);
    if (!value.isValid()) return true;
    const QStringList names = Names(value);
    if (names.size() > KEYS_PER_ACTION) return false;
    std::array<Input, KEYS_PER_ACTION> inputs;
    inputs.fill(empty);
    for (qsizetype i = 0; i < names.size(); ++i) {
        inputs[static_cast<std::size_t>(i)] = named(names[i].toStdString());
        if (inputs[static_cast<std::size_t>(i)] == empty) return false;
    }
    into = inputs;
    return true;
}

template <typename Input, typename Name>
void WriteSlots(QSettings& file, const QString& key, const std::array<Input, KEYS_PER_ACTION>& inputs, Input empty,
                Name name) {
    QStringList names;
    for (const Input input : inputs) {
        if (input != empty) names.append(QString::fromUtf8(std::string(name(input))));
    }
    // Fewer than two names as text: QSettings would write a list of one or none in its own
    // notation, and an empty one as a missing value.
    if (names.size() < 2) file.setValue(key, names.join(QString()));
    else file.setValue(key, names);
}

}  // namespace

bool ReadSection(const QSettings& file, ControlOptions& into) {
    KeyBindings read = into.bindings;
    for (int action = 0; action < GAME_ACTIONS; ++action) {
        const auto index = static_cast<std::size_t>(action);
        if (!ReadSlots<std::uint8_t>(file, KeyOf(action, false), 0, KeyNamed, read.keys[index]) ||
            !ReadSlots<PadInput>(file, KeyOf(action, true), PadInput::NONE, PadInputNamed, read.pad[index])) {
            return false;
        }
    }
    if (!AreUsable(read)) return false;
    into.bindings = read;
    return true;
}

void WriteSection(QSettings& file, const ControlOptions& from) {
    for (int action = 0; action < GAME_ACTIONS; ++action) {
        const auto index = static_cast<std::size_t>(action);
        WriteSlots<std::uint8_t>(file, KeyOf(action, false), from.bindings.keys[index], 0, KeyName);
        WriteSlots<PadInput>(file, KeyOf(action, true), from.bindings.pad[index], PadInput::NONE, PadInputName);
    }
}

}  // namespace tamrix
