<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>方向键或小键盘：滚动    A/D 或 7/9：转向</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>空格：跳跃    R：重新开始    F：全屏</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>手柄：左摇杆或方向键：滚动    右摇杆或 L/R：转向</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A（下）：跳跃    Back：重新开始    Start：新游戏</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>版本 %1 - 点击关闭</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>在 480 秒内收集 200 颗宝石中的 150 颗。</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>你赢了！</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>游戏结束</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>显示版本信息并退出</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>先播放一局已保存的游戏（best：你的最佳胜利，demo：游戏自带的演示），然后开始游戏</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>按此像素比例绘制 3D 画面</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>每秒最多绘制 N 帧</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>本次启动的游戏以较慢速度进行（百分比）</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>用法：tamrix [选项]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>在漂浮的关卡上滚动小球、跳跃前进。</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>“%1”缺少值</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>%2 的值无效：“%1”</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix 找不到游戏数据（Data/World.x）。已查找以下位置：
%1

游戏将在没有数据的情况下启动。请从包含 Data 的文件夹启动 Tamrix，或重新安装游戏。</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>在 %1 中没有游戏数据（Data/World.x）</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>未知设备类型</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>软件顶点处理</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>混合顶点处理</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>硬件顶点处理</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>纯硬件顶点处理</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>未知顶点处理类型</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>默认</translation>
    </message>
    <message>
        <source>One</source>
        <translation>1 次</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2 次</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3 次</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4 次</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>未知呈现间隔</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>可屏蔽</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 个采样</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>未知多重采样类型</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>默认刷新率</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Direct3D 设置</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>选择显示适配器、全屏模式和设备选项。“确定”保存所选内容并以此开始新游戏；“取消”则保持一切不变。</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>适配器和设备</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>由哪个显卡绘制游戏，以及如何绘制。</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>显示模式设置</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>窗口或全屏，以及全屏模式。</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>缓冲区、抗锯齿、顶点处理和帧节奏。</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>显示适配器(&amp;A)：</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>游戏使用的显卡和屏幕。</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>渲染设备(&amp;D)：</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>适配器的绘制方式：硬件或软件。</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>适配器格式(&amp;O)：</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>全屏时屏幕的颜色格式。</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>分辨率(&amp;R)：</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>全屏时的屏幕尺寸，以像素为单位。</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>刷新率(&amp;E)：</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>全屏时屏幕重绘的频率。</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>后台缓冲区格式(&amp;B)：</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>游戏绘制所用的颜色格式。</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>深度/模板缓冲区格式(&amp;P)：</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>深度缓冲区的格式，决定物体之间的遮挡关系。</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>抗锯齿类型：</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>每个像素用于平滑边缘的采样数；“无”最快。</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>抗锯齿质量(&amp;Q)：</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>所选抗锯齿的质量等级。</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>顶点处理(&amp;V)：</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>模型顶点在何处计算。</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>呈现间隔(&amp;I)：</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>完成的帧何时显示：随屏幕刷新，或立即显示。</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>显示游戏在启动器窗口中运行时的设置。</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>显示全屏设置，下方为其屏幕模式。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>保存这些设置并以此开始新游戏。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>关闭对话框，不做任何更改。</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>（未使用）</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>未知格式</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

程序即将退出。</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

正在切换到参考光栅化器。
这是一个实现了全部 Direct3D 功能的
软件设备，但运行速度非常慢。</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>无法加载所需的媒体文件。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>无法初始化 Direct3D。请检查系统中
是否已正确安装最新版本的 DirectX。</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>找不到任何兼容的 Direct3D 设备。</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>在当前显示设置下，此程序无法在桌面窗口中运行。
请将桌面设置更改为 16 位或 32 位显示模式，
然后重新运行此程序。</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>未找到支持硬件加速的 Direct3D 设备。</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>此程序所需的功能在你的 Direct3D
硬件加速器上不可用。</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>你的 Direct3D 硬件加速器无法
在窗口中渲染。</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>在当前桌面显示设置下，你的 Direct3D
硬件加速器无法在窗口中渲染。</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>在当前桌面显示设置下，此程序所需的功能
在你的 Direct3D 硬件加速器上不可用。</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>D3D 对象的引用计数不为零。</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>无法重置 Direct3D 设备。</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>警告：将不会渲染任何内容。</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>显存不足。</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>显示驱动程序内部发生严重问题。</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>一般性应用程序错误。请启用调试输出
以获取详细信息。</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>D3D9 应用程序</translation>
    </message>
</context>
<context>
    <name>Hud</name>
    <message>
        <source>%1 FPS</source>
        <extracomment>The frame rate at the bottom left of the HUD, about 10 characters at most: %1 is frames per second.</extracomment>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>REPLAY</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown again, about 12 characters at most.</extracomment>
        <translation>回放</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).</extracomment>
        <translation>回放 %1 倍速</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>回放与当前游戏不再一致</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>演示 %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>新纪录 %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>最佳 %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>新纪录 %1 颗宝石</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>最佳 %1 颗宝石</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>A HUD line of records of games played slower: %1 is the line (&quot;BEST 3:05.2&quot;), %2 the game speed in percent (80).</extracomment>
        <translation>%1（%2%）</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减号</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等号</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>左方括号</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>右方括号</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>左 Ctrl</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>单引号</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>反引号</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>左 Shift</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>反斜杠</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>句号</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>斜杠</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>右 Shift</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>小键盘 *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>左 Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>小键盘 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>小键盘 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>小键盘 9</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>小键盘 -</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>小键盘 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>小键盘 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>小键盘 6</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>小键盘 +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>小键盘 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>小键盘 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>小键盘 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>小键盘 0</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>小键盘 .</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>小于号</translation>
    </message>
    <message>
        <source>Kana</source>
        <translation>假名</translation>
    </message>
    <message>
        <source>Ro</source>
        <translation>Ro</translation>
    </message>
    <message>
        <source>Henkan</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Muhenkan</source>
        <translation>无变换</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>日元</translation>
    </message>
    <message>
        <source>Keypad Equals</source>
        <translation>小键盘 =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>小键盘回车</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>右 Ctrl</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Keypad Comma</source>
        <translation>小键盘 ,</translation>
    </message>
    <message>
        <source>Keypad Divide</source>
        <translation>小键盘 /</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>右 Alt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上箭头</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左箭头</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右箭头</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下箭头</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>左 Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>右 Super</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>唤醒</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>十字键上</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>十字键下</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>十字键左</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>十字键右</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>左摇杆上</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>左摇杆下</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>左摇杆左</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>左摇杆右</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>右摇杆上</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>右摇杆下</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>右摇杆左</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>右摇杆右</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>左肩键</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>右肩键</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>左扳机</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>右扳机</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>下方按钮</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>右侧按钮</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>左侧按钮</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>上方按钮</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Back 键</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Start 键</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>按下左摇杆</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>按下右摇杆</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>选项文件 %1 由更新版本的游戏写入；将使用默认值，文件保持不变</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>无法读取选项文件 %1；将使用默认值，文件保持不变</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>选项文件 %1 由更新版本的游戏写入；已将其保留为 %2，并使用默认值</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>无法读取选项文件 %1；已将其保留为 %2，并使用默认值</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>无法在 %1 中保存记录和回放；游戏将在没有它们的情况下继续</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 由更新版本的游戏写入；文件保持不变，不会在其上保存记录</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>无法读取 %1；文件保持不变，不会在其上保存任何内容</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>无法读取 %1；已将其保留为 %2，并新建一个文件</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>此回放与当前游戏不再一致：保存时有 %1 颗宝石、剩余 %2 秒，而结束时为 %3 颗宝石、剩余 %4 秒</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>无法将选项写入 %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>回放正常</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>无法读取回放文件</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>该文件不是 Tamrix 回放</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>回放由较新版本的 Tamrix 保存</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>回放文件已损坏</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>回放是在其他游戏数据上进行的</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>无法使用回放</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>无法保存设置：%1 是一个文件夹</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>无法读取 %1 中的设置，已保持原样；将使用默认值，且不会保存</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>无法读取 %1 中的设置；已保留为 %2，将使用默认值</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>启动画面</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>无法播放 %1：%2。</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>关于 Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix 版本 %1。按 Enter、Esc、单击，或按手柄的下方或右侧按钮即可关闭。</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>漂浮在空中的小岛上，一颗球置身于宝石之间。在 480 秒内收集 200 颗宝石中的 150 颗。方向键或小键盘滚动小球，A 和 D 或小键盘 7 和 9 转向，空格键跳跃，R 重新开始，F 全屏。使用手柄时，左摇杆或十字键滚动，右摇杆或肩键转向，下方按钮跳跃，Back 重新开始，Start 开始新游戏。</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>改变游戏玩法的辅助功能：更慢的游戏速度、醒目的宝石。</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>游戏速度</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>游戏运行的快慢。速度越慢，你的反应时间越充裕。</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>100%（正常）(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;80 %</source>
        <translation>80%(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;60 %</source>
        <translation>60%(&amp;6)</translation>
    </message>
    <message>
        <source>A new speed takes effect at the next new game, not in the game being played. The clock counts game time, so a slower game lasts longer. Records of slower games are kept apart and show their speed, and only a game at normal speed races the ghost of your best normal-speed win.</source>
        <translation>新的速度从下一局新游戏开始生效，不影响正在进行的游戏。计时器按游戏时间计时，因此速度越慢，一局游戏持续得越久。较慢速度下的记录会单独保存并标明速度；只有正常速度的游戏才会与你在正常速度下最佳胜利的幽灵球比赛。</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>让宝石在地面上更醒目(&amp;J)</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>将宝石绘制得比地面亮得多，适合难以看清红色宝石的玩家。</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>左转</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>右转</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳跃</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>幽灵球</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>游戏中每个动作对应的按键和手柄输入。</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>备用按键</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>手柄</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>备用手柄输入</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>每个动作的按键和手柄输入。在按键单元格上按 Enter，再按下要使用的键；按 Esc 则保持原样。</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1，手柄输入 %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc、Alt+Tab 和 Alt+F4 的功能始终不变，手柄的右侧按钮（East Button）也是如此。</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>清除所选单元格中的按键；每个动作至少保留一个按键。</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>请按键…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>请按下用于“%1”的键；按 Esc 保留 %2。</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>该键无法使用。</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>请先选择要清除的按键单元格。</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>“%1”至少需要一个按键：请先为它分配另一个按键。</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 不再用于“%2”。</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 原先用于“%2”，现在“%2”改用 %3。</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 的功能固定不变：Esc、Alt+Tab 和 Alt+F4 不能分配给动作。</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 是“%2”唯一的按键：请先为“%2”分配另一个按键。</translation>
    </message>
    <message>
        <source>Clear &amp;Key</source>
        <translation>清除按键(&amp;K)</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>游戏的绘制方式：3D 画面清晰度、帧率上限和帧率显示。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100%（最清晰）</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50%（最快）</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>渲染比例</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>用更少的像素绘制 3D 画面再放大，以提高帧率；分数和计时器保持清晰。“自动”仅在帧率过低时降低比例。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 帧/秒</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>帧率上限</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>每秒最多绘制这么多帧，可以节省电量并降低电脑温度。</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>显示帧率(&amp;F) (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>显示帧率</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>在游戏画面一角显示每秒帧数。游戏中按 F9 也可切换。</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>渲染比例(&amp;R)：</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>帧率上限(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>游戏设置：幽灵球和游戏语言。</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>显示最佳胜利的幽灵球(&amp;H)</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>让你最快胜利时的球以半透明方式在你的球旁边一起比赛。游戏中按 G 也可切换。</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>游戏窗口和文字所用的语言，下次启动时生效。</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>语言(&amp;L)：</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>新语言将在下次启动 Tamrix 时生效。</translation>
    </message>
</context>
<context>
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>无法初始化 DirectInput！</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>游戏画面，上方是按钮。按 Alt+F、Alt+I、Alt+O 和 Alt+B 可按下这些按钮；使用手柄时，按住 Start 一秒即可选择按钮。</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>Direct 3D
设备(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>在整个屏幕上玩游戏。按 Esc 返回。</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Direct 3D 设备</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>选择显示适配器、全屏模式和设备选项。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>设置音量、按键、游戏速度和画面绘制方式。</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>打开“关于”对话框。</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>游戏标志。</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>滚球游戏。方向键或小键盘 8、2、4、6 推动小球，A 和 D 或小键盘 7 和 9 转向，空格键跳跃，R 重新开始，F 全屏。</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>开始游戏 - 全屏模式</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>选择 D3D 设备和选项</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>选项：声音、控制、游戏速度和显示</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>游戏的声音、控制、速度和显示设置。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>各项选项，每个主题一页。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>控制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>辅助(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>显示(&amp;D)</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>保存当前显示的选项并关闭。</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>将选项恢复原样并关闭。</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>在每一页上显示游戏的默认选项；点击“确定”保存。</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>游戏音量：总音量、音乐和音效。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Master volume:</source>
        <translation>主音量(&amp;M)：</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>游戏所有声音的音量</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>音乐音量(&amp;U)：</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>背景音乐的音量</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>音效音量(&amp;E)：</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>游戏音效的音量：拾取宝石、小球、心跳声和结局</translation>
    </message>
</context>
</TS>
