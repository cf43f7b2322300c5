// A hand-written text `.x` file in which a frame places, by reference, a mesh written outside
// any frame, and an animation moves that frame.
#pragma once

#include <string>

namespace tamrix::test {

// The cube spans -1 to 1 on each axis; CubeFrame moves from (0, 0, 0) at tick 0 to (10, 0, 0) at
// tick 4800 and (10, 5, 0) at tick 9600, at the default 4800 ticks a second.
inline const std::string REFERENCED_CUBE_X = R"(xof 0303txt 0032

// A cube written once, outside any frame, and placed by reference in the frame that the
// animation moves: the layout of the frames-and-animations example of the DirectX file format.
Mesh CubeMesh {
  8;
  -1.0; -1.0; -1.0;,
  -1.0; -1.0;  1.0;,
  -1.0;  1.0; -1.0;,
  -1.0;  1.0;  1.0;,
   1.0; -1.0; -1.0;,
   1.0; -1.0;  1.0;,
   1.0;  1.0; -1.0;,
   1.0;  1.0;  1.0;;
  6;
  4; 0, 1, 3, 2;,
  4; 2, 3, 7, 6;,
  4; 6, 7, 5, 4;,
  4; 1, 0, 4, 5;,
  4; 1, 5, 7, 3;,
  4; 0, 2, 6, 4;;
  MeshNormals {
    6;
    -1.0; 0.0; 0.0;,
    0.0; 1.0; 0.0;,
    1.0; 0.0; 0.0;,
    0.0; -1.0; 0.0;,
    0.0; 0.0; 1.0;,
    0.0; 0.0; -1.0;;
    6;
    4; 0, 0, 0, 0;,
    4; 1, 1, 1, 1;,
    4; 2, 2, 2, 2;,
    4; 3, 3, 3, 3;,
    4; 4, 4, 4, 4;,
    4; 5, 5, 5, 5;;
  }
  MeshMaterialList {
    2;
    6;
    0, 0, 0, 1, 1, 1;;
    Material Paint {
      0.8; 0.1; 0.1; 1.0;;
      8.0;
      1.0; 1.0; 1.0;;
      0.0; 0.0; 0.0;;
    }
    Material Crate {
      1.0; 1.0; 1.0; 1.0;;
      2.0;
      0.25; 0.25; 0.25;;
      0.0; 0.0; 0.0;;
      TextureFilename { "crate.png"; }
    }
  }
}

Frame CubeFrame {
  FrameTransformMatrix {
    1.0, 0.0, 0.0, 0.0,
    0.0, 1.0, 0.0, 0.0,
    0.0, 0.0, 1.0, 0.0,
    0.0, 0.0, 0.0, 1.0;;
  }
  { CubeMesh }
}

AnimationSet AnimationSet0 {
  Animation Animation0 {
    { CubeFrame }
    AnimationKey {
      2;
      3;
      0; 3; 0.0, 0.0, 0.0;;,
      4800; 3; 10.0, 0.0, 0.0;;,
      9600; 3; 10.0, 5.0, 0.0;;;
    }
  }
}
)";

}  // namespace tamrix::test
