<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlsPage</name>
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
        <source>C&amp;lear Key</source>
        <translation>清除按键(&amp;K)</translation>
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
</context>
</TS>
