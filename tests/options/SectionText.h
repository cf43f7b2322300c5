// Reads one options section from INI text written by hand, as a player's editor would leave it.
#pragma once

#include <QSettings>
#include <QString>

#include <string>

#include "tests/support/TempDir.h"

namespace tamrix::test {

template <typename Section>
struct SectionRead {
    bool usable = false;
    Section options{};
};

template <typename Section>
SectionRead<Section> ReadSectionText(const std::string& text) {
    TempDir dir;
    const QSettings file(QString::fromStdString(dir.Write("options.ini", text).string()), QSettings::IniFormat);
    SectionRead<Section> read;
    read.usable = ReadSection(file, read.options);
    return read;
}

}  // namespace tamrix::test
