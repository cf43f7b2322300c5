// inspect x FILE [--at SECONDS]: what the game's `.x` loader makes of a model file: its
// encoding, the template definitions passed over, the frame tree with local matrices, each mesh
// with its vertex layout, subsets and skin, the
// animation sets, and optionally every frame's combined matrix at a time of the animation.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "platform/fs/FileSystem.h"
#include "platform/scenefile/SceneFile.h"
#include "tools/inspect/InspectCommand.h"

namespace tamrix::inspect {
namespace {

// A frame the file leaves unnamed shows its empty name; "(unnamed)" is the loader's own frame for
// meshes outside any frame.
std::string NameOf(const SceneFrame& frame) { return frame.name ? "\"" + *frame.name + "\"" : "(unnamed)"; }

// Prints the four rows on one line, indented one step further than the frame line they belong to:
// at depth 1 the frame starts after 2 spaces and its matrix after 4.
void PrintMatrix(const char* label, const Matrix& m, int depth) {
    std::printf("%*s%s", depth * 2 + 2, "", label);
    for (int r = 0; r < 4; ++r) {
        std::printf(" [");
        for (int c = 0; c < 4; ++c) std::printf(c ? " %.6g" : "%.6g", static_cast<double>(m(r, c)));
        std::printf("]");
    }
    std::printf("\n");
}

void PrintMesh(const SceneMesh& mesh, int depth) {
    const int indent = depth * 2 + 2;
    std::printf("%*smesh %s: vertices %zu, faces %u, materials %zu, normals %s\n", indent, "", mesh.name.empty() ? "(unnamed)" : ("\"" + mesh.name + "\"").c_str(),
                mesh.vertices.size(), mesh.FaceCount(), mesh.materials.size(),
                mesh.normalsComputed ? "computed" : "from file");
    std::printf("%*s  vertex layout: %s, vertex colours: %s\n", indent, "",
                mesh.vertexColors ? "XYZ NORMAL DIFFUSE TEX1" : "XYZ NORMAL TEX1", mesh.vertexColors ? "yes" : "none");
    // Counts the faces of each attribute in an ordered map, so subsets come out in rising order
    // and unused numbers are left out: attributes 0, 0, 2 print subset 0 with 2 faces and subset 2
    // with 1.
    std::map<std::uint32_t, std::uint32_t> facesOf;
    for (std::uint32_t attribute : mesh.faceAttributes) ++facesOf[attribute];
    for (const auto& [attribute, faces] : facesOf) {
        std::printf("%*s  subset %u: faces %u", indent, "", attribute, faces);
        // The attribute is an index into the mesh's materials and may lie past their end, so it is
        // checked before use.
        if (attribute < mesh.materials.size()) {
            const SceneMaterial& m = mesh.materials[attribute];
            std::printf(", diffuse %.6g %.6g %.6g %.6g, specular %.6g %.6g %.6g, power %.6g, texture \"%s\"",
                        static_cast<double>(m.diffuse.r), static_cast<double>(m.diffuse.g),
                        static_cast<double>(m.diffuse.b), static_cast<double>(m.diffuse.a),
                        static_cast<double>(m.specular.r), static_cast<double>(m.specular.g),
                        static_cast<double>(m.specular.b), static_cast<double>(m.power), m.textureFileName.c_str());
        } else {
            std::printf(", no material");
        }
        std::printf("\n");
    }
    if (!mesh.bones.empty()) {
        std::printf("%*s  skin: bones %zu:", indent, "", mesh.bones.size());
        for (const SceneBone& bone : mesh.bones) std::printf(" \"%s\"", bone.name.c_str());
        std::printf("\n");
    }
}

// Goes depth first: a frame's matrix and meshes are printed before its children, which sit one
// level deeper.
void PrintFrames(const std::vector<SceneFrame>& frames, int depth) {
    for (const SceneFrame& frame : frames) {
        std::printf("%*sframe %s depth %d\n", depth * 2, "", NameOf(frame).c_str(), depth);
        PrintMatrix("local", frame.transform, depth);
        for (const SceneMesh& mesh : frame.meshes) PrintMesh(mesh, depth);
        PrintFrames(frame.children, depth + 1);
    }
}

// Local matrices as the animation sets them, then combined down the tree.
struct Pose {
    // Keyed by the address of the frame, so the scene's frames must stay where they are between
    // Register and Print. The controller is handed pointers to the matrices in here, which works
    // because a std::map doesn't move its entries when others are added.
    std::map<const SceneFrame*, Matrix> local;

    // Starts each frame from the matrix in the file, so one that no animation moves keeps it.
    // Frames are registered by name, so an unnamed one stays at its file matrix too. Call this
    // before setting the time and before Print.
    void Register(std::vector<SceneFrame>& frames, AnimationController& animation) {
        for (SceneFrame& frame : frames) {
            local[&frame] = frame.transform;
            if (frame.name) animation.RegisterFrame(*frame.name, &local[&frame]);
            Register(frame.children, animation);
        }
    }
    void Print(const std::vector<SceneFrame>& frames, const Matrix& parent, int depth) {
        for (const SceneFrame& frame : frames) {
            // The frame's own matrix comes first and the parent's second, so a point goes from the
            // frame's space to the parent's and on up to the root.
            const Matrix combined = local[&frame] * parent;
            std::printf("%*sframe %s depth %d\n", depth * 2, "", NameOf(frame).c_str(), depth);
            PrintMatrix("combined", combined, depth);
            Print(frame.children, combined, depth + 1);
        }
    }
};

// Reads the 16-byte header directly: the format is the four characters at offset 8 and the float
// size the four at offset 12, where "0032" becomes 32. InspectX calls this after the file has
// loaded, so a format that matches none of the first three is reported as compressed binary.
std::string Encoding(const char* path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    const std::string format(header + 8, 4), bits(header + 12, 4);
    const char* name = format == "txt " ? "text" : format == "bin " ? "binary" : format == "tzip" ? "compressed text"
                                                                                 : "compressed binary";
    return std::string(name) + ", " + std::to_string(std::atoi(bits.c_str())) + "-bit floats";
}

int InspectX(int argc, char** argv) {
    double at = 0.0;
    bool pose = false;
    if (argc == 4 && std::string(argv[2]) == "--at") {
        char* end = nullptr;
        at = std::strtod(argv[3], &end);
        // The whole argument has to be a number: for "1.5s" the parse stops at the s, pose stays
        // false and the usage is printed.
        pose = end != argv[3] && *end == '\0';
    }
    if (argc != 2 && !pose) {
        std::fprintf(stderr, "usage: inspect x FILE [--at SECONDS]\n");
        return 2;
    }
    SceneLoadResult result = LoadSceneFile(argv[1]);
    if (!result.scene) {
        std::fprintf(stderr, "%s: %s\n", argv[1], result.error.c_str());
        return 1;
    }
    SceneFile& scene = *result.scene;
    std::printf("encoding: %s\n", Encoding(argv[1]).c_str());
    std::printf("templates skipped: %zu", scene.skippedTemplates.size());
    for (const std::string& name : scene.skippedTemplates) std::printf(" %s", name.c_str());
    std::printf("\n");
    PrintFrames(scene.frames, 0);
    if (scene.animation) {
        for (std::size_t s = 0; s < scene.animation->AnimationSetCount(); ++s) {
            const AnimationSet& set = scene.animation->GetAnimationSet(s);
            std::printf("animation set \"%s\": period %.6g s, animated frames %zu, ticks per second %.6g\n",
                        set.name.c_str(), set.Period(), set.animations.size(), set.ticksPerSecond);
        }
    } else {
        std::printf("animation: none\n");
    }
    if (pose) {
        Pose frames;
        if (scene.animation) {
            // The frames have to be registered before the time is set, since SetTime reaches the
            // matrices through the pointers given here.
            frames.Register(scene.frames, *scene.animation);
            scene.animation->SetTime(at);
        } else {
            // Register needs a controller even when the file has no animation. This one's time is
            // never set, so the pose is built from the file's own matrices.
            AnimationController still({});
            frames.Register(scene.frames, still);
        }
        std::printf("pose at %.6g s:\n", at);
        frames.Print(scene.frames, MatrixIdentity(), 0);
    }
    return 0;
}

const RegisterCommand registration({"x", "FILE [--at SECONDS]", InspectX});

}  // namespace
}  // namespace tamrix::inspect
