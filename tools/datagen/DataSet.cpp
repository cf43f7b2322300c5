// Everything the generator writes, gathered by file name.
#include "tools/datagen/DataSet.h"

#include "tools/datagen/ClipFiles.h"
#include "tools/datagen/Course.h"
#include "tools/datagen/HudClips.h"
#include "tools/datagen/Models.h"
#include "tools/datagen/Png.h"
#include "tools/datagen/RouteFile.h"
#include "tools/datagen/SkyTextures.h"
#include "tools/datagen/Sounds.h"
#include "tools/datagen/Textures.h"
#include "tools/datagen/WavWriter.h"

namespace tamrix::datagen {

// Builds the whole data set in memory and returns it without writing to disk. The course is laid
// out once, and the world model, its collision model, the arrows, the jewels and the route text
// are all made from that one object, so they agree with each other. The models, textures, clips
// and sounds that follow don't depend on it. Each result is stored under its file name, so a
// repeated name would silently replace the earlier entry.
DataSet GenerateDataSet() {
    DataSet data;
    auto& files = data.files;
    const Course course = BuildCourse();
    files["World.x"] = WriteXFile(WorldModel(course));
    files["WorldCollision.x"] = WriteXFile(WorldCollisionModel(course));
    files["Arrows.x"] = WriteXFile(ArrowsModel(course));
    files["JewelsPos.x"] = WriteXFile(JewelsPosModel(course));
    files["Ball.x"] = WriteXFile(BallModel());
    files["Jewel.x"] = WriteXFile(JewelModel());
    files["SkyBox.x"] = WriteXFile(SkyBoxModel());
    data.route = RouteText(course);

    files["Tiles.png"] = EncodePng(TilesTexture());
    files["Planks.png"] = EncodePng(PlanksTexture());
    files["Stone.png"] = EncodePng(StoneTexture());
    files["Metal.png"] = EncodePng(MetalTexture());
    files["Rock.png"] = EncodePng(RockTexture());
    files["Ball.png"] = EncodePng(BallTexture());
    files["Jewel.png"] = EncodePng(JewelTexture());
    files["Arrow.png"] = EncodePng(ArrowTexture());
    // The face's name carries no extension, so it is added here.
    for (const SkyFace& face : SkyFaces()) files[face.name + ".png"] = EncodePng(SkyTexture(face, 512));

    // Clip names already end in .mvc and serve as keys unchanged.
    for (const ClipPictures& clip : DigitClips()) files[clip.name] = ClipFileBytes(clip);
    // The lettering follows whatever translators are installed at this moment, so install or
    // remove them before the call.
    for (const ClipPictures& clip : BannerClips()) files[clip.name] = ClipFileBytes(clip);

    files["Roll.wav"] = WriteWav(RollSound());
    files["Jump.wav"] = WriteWav(JumpSound());
    files["Hit.wav"] = WriteWav(HitSound());
    files["Jewel.wav"] = WriteWav(JewelSound());
    files["Music.wav"] = WriteWav(MusicSound());
    files["YouWin.wav"] = WriteWav(YouWinSound());
    files["GameOver.wav"] = WriteWav(GameOverSound());
    files["HeartBeat.wav"] = WriteWav(HeartBeatSound());
    return data;
}

}  // namespace tamrix::datagen
