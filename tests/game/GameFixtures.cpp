// Small Data folders for the game's tests.
#include "tests/game/GameFixtures.h"

#include <string>

#include "tools/clipwriter/ClipWriter.h"
#include "tests/support/WavBytes.h"

namespace tamrix::test {
namespace {

// Builds the files of a small Data folder from text and tiny generated sounds and clips.
// WriteGameData writes them all and gets the jewel file from JewelPlacesFile, which places each
// frame with a matrix from Translation.
constexpr const char* HEADER = "xof 0303txt 0032\n";
constexpr const char* TRIANGLE_MODEL =
    "xof 0303txt 0032\n"
    "Frame Model { Mesh { 3; -1.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;\n"
    "  MeshMaterialList { 1; 1; 0;; Material { 1.0;1.0;1.0;1.0;; 10.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } } } }\n";
// Four corners at 500 to each side, split into two triangles along the diagonal from corner 0 to
// corner 2. Both are wound the same way.
constexpr const char* FLOOR =
    "xof 0303txt 0032\n"
    "Frame Floor { Mesh { 4; -500.0;0.0;-500.0;, -500.0;0.0;500.0;, 500.0;0.0;500.0;, 500.0;0.0;-500.0;;\n"
    "  2; 3;0,1,2;, 3;0,2,3;; } }\n";

// The offset stands in the matrix's last row. std::to_string writes plain decimals with six
// places, such as 300.000000, never an exponent.
std::string Translation(const Vector3& p) {
    return "FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, " + std::to_string(p.x) + "," +
           std::to_string(p.y) + "," + std::to_string(p.z) + ",1.0;; }";
}

}  // namespace

// With no places the root frame stays empty, and nested has no effect because there is no first
// child to hold the grandchildren.
std::string JewelPlacesFile(const std::vector<Vector3>& places, int nested) {
    std::string text = std::string(HEADER) + "Frame Places {\n";
    for (std::size_t i = 0; i < places.size(); ++i) {
        text += "  Frame J" + std::to_string(i) + " { " + Translation(places[i]);
        if (i == 0) {
            // The offset is relative to the first place: under a jewel at (300, 8, 300) the
            // grandchild lies at (301, 10, 303).
            for (int k = 0; k < nested; ++k) text += " Frame Nested" + std::to_string(k) + " { " + Translation({1, 2, 3}) + " }";
        }
        text += " }\n";
    }
    return text + "}\n";
}

void WriteGameData(const TempDir& folder, const std::vector<Vector3>& jewelPlaces) {
    folder.Write("Data/Ball.x", TRIANGLE_MODEL);
    folder.Write("Data/SkyBox.x", TRIANGLE_MODEL);
    folder.Write("Data/Jewel.x", TRIANGLE_MODEL);
    folder.Write("Data/WorldCollision.x", FLOOR);
    folder.Write("Data/JewelsPos.x", JewelPlacesFile(jewelPlaces));
    const std::string sound = ConstantWav(0.25f, 0.5);
    for (const char* name : {"Hit", "Roll", "Jump", "Jewel", "Music", "YouWin", "GameOver", "HeartBeat"}) {
        folder.Write(std::string("Data/") + name + ".wav", sound);
    }
    const ClipWriterResult clip = EncodeClip({Image(4, 4, 0xFFFFFFFFu), Image(4, 4, 0xFF000000u)}, {}, {});
    const std::string clipBytes(clip.bytes.begin(), clip.bytes.end());
    // The list grows to 24 names, these four and two for each digit, and every clip gets the same
    // two pictures.
    std::vector<std::string> clips = {"ScoreSL", "TimeSL", "YouWin", "GameOver"};
    for (int i = 0; i < 10; ++i) {
        clips.push_back("Score" + std::to_string(i));
        clips.push_back("Time" + std::to_string(i));
    }
    for (const std::string& name : clips) folder.Write("Data/" + name + ".mvc", clipBytes);
}

}  // namespace tamrix::test
