<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>矢印キー／テンキー: 転がす    A/D／7/9: 回転</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>スペース: ジャンプ    R: やり直し    F: 全画面</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>パッド: 左スティック／十字キー: 転がす    右スティック／L/R: 回転</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A（下）: ジャンプ    Back: やり直し    Start: 新しいゲーム</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>バージョン %1 - クリックで閉じる</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>480 秒以内に 200 個の宝石のうち 150 個を集めよう。</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>クリア！</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>ゲームオーバー</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>保存したゲームを再生してからプレイする (best: 自分のベストクリア、demo: ゲーム付属のデモ)</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>3D表示をこの割合のピクセル数で描く</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>1秒あたり最大 N フレームまで描く</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>今回の起動ではゲームを遅いスピードでプレイする (パーセント)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>使い方: tamrix [オプション]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>空に浮かぶステージでボールを転がし、ジャンプさせよう。</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>&apos;%1&apos; の値がありません</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>%2 の値が無効です: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix のゲームデータ (Data/World.x) が見つかりません。次の場所を探しました:
%1

ゲームはデータなしで起動します。Data があるフォルダーから Tamrix を起動するか、再インストールしてください。</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>ゲームデータ (Data/World.x) が見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>リファレンス</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>不明なデバイスの種類</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>ソフトウェア頂点処理</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>混合頂点処理</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>ハードウェア頂点処理</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>ピュアハードウェア頂点処理</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>不明な頂点処理の種類</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>既定</translation>
    </message>
    <message>
        <source>One</source>
        <translation>1 回</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2 回</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3 回</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4 回</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>不明なプレゼンテーション間隔</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>マスク可能</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 サンプル</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>不明なマルチサンプルの種類</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>既定のレート</translation>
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
        <translation>Direct3D の設定</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>ディスプレイアダプター、全画面モード、デバイスのオプションを選びます。OK で選択を保存し、その設定で新しいゲームを始めます。キャンセルですべて元のままにします。</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>アダプターとデバイス</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>ゲームを描画するグラフィックアダプターと、その描画方法です。</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>ディスプレイモードの設定</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>ウィンドウ表示か全画面か、および全画面のモードです。</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>デバイスの設定</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>バッファー、アンチエイリアス、頂点処理、フレームの表示タイミングです。</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>ディスプレイアダプター(&amp;A):</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>ゲームが使うグラフィックアダプターと画面です。</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>レンダリングデバイス(&amp;D):</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>アダプターの描画方法です：ハードウェアかソフトウェアか。</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>アダプター形式(&amp;O):</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>全画面時の画面のカラー形式です。</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>解像度(&amp;R):</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>全画面時の画面サイズ（ピクセル）です。</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>リフレッシュレート(&amp;E):</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>全画面時に画面を描き直す頻度です。</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>バックバッファー形式(&amp;B):</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>ゲームが描画に使うカラー形式です。</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>深度/ステンシル形式(&amp;P):</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>深度バッファーの形式です。物体の前後関係を決めます。</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>アンチエイリアスの種類:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>エッジを滑らかにする1ピクセルあたりのサンプル数です。「なし」が最も高速です。</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>アンチエイリアスの品質(&amp;Q):</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>選んだアンチエイリアスの品質レベルです。</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>頂点処理(&amp;V):</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>モデルの頂点を計算する場所です。</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>プレゼンテーション間隔(&amp;I):</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>完成したフレームを表示するタイミングです：画面のリフレッシュに合わせるか、すぐに表示するか。</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>全画面(&amp;F)</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>ランチャーのウィンドウで遊ぶときの設定を表示します。</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>全画面の設定と、その下に画面モードを表示します。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>この設定を保存し、その設定で新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>何も変更せずにダイアログを閉じます。</translation>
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
        <translation>不明</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>不明な形式</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

このプログラムを終了します。</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

リファレンス ラスタライザーに切り替えます。
Direct3D のすべての機能を備えた
ソフトウェア デバイスですが、動作は非常に低速です。</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>必要なメディアを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Direct3D を初期化できませんでした。
最新バージョンの DirectX が正しく
インストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>互換性のある Direct3D デバイスが
見つかりませんでした。</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>現在のディスプレイ設定では、このプログラムを
デスクトップのウィンドウで実行できません。
デスクトップの設定を 16 ビットまたは 32 ビットの
表示モードに変更してから、もう一度実行してください。</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>ハードウェア アクセラレーション対応の
Direct3D デバイスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>このプログラムに必要な機能が、お使いの
Direct3D ハードウェア アクセラレーターでは
利用できません。</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>お使いの Direct3D ハードウェア アクセラレーターは
ウィンドウに描画できません。</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>お使いの Direct3D ハードウェア アクセラレーターは
現在のデスクトップのディスプレイ設定では
ウィンドウに描画できません。</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>このプログラムに必要な機能が、現在の
デスクトップのディスプレイ設定では、お使いの
Direct3D ハードウェア アクセラレーターで
利用できません。</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>D3D オブジェクトの参照カウントが
0 ではありません。</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Direct3D デバイスをリセットできませんでした。</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>警告: 何も描画されません。</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>ビデオメモリが不足しています。</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>ディスプレイ ドライバーの内部で重大な問題が発生しました。</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>一般的なアプリケーション エラーです。詳しい情報は
デバッグ出力を有効にして確認してください。</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>D3D9 アプリケーション</translation>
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
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).</extracomment>
        <translation>リプレイ %1倍速</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>リプレイが現在のゲームと一致しません</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>デモ %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>ベスト更新 %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>ベスト %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>ベスト更新 宝石 %1 個</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>ベスト 宝石 %1 個</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>A HUD line of records of games played slower: %1 is the line (&quot;BEST 3:05.2&quot;), %2 the game speed in percent (80).</extracomment>
        <translation>%1 (%2%)</translation>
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
        <translation>マイナス</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>左角かっこ</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>右角かっこ</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>左Ctrl</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>アポストロフィ</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>バッククォート</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>左Shift</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>バックスラッシュ</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>ピリオド</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>スラッシュ</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>右Shift</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>テンキー *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>左Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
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
        <translation>テンキー 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>テンキー 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>テンキー 9</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>テンキー -</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>テンキー 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>テンキー 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>テンキー 6</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>テンキー +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>テンキー 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>テンキー 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>テンキー 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>テンキー 0</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>テンキー .</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>小なり</translation>
    </message>
    <message>
        <source>Kana</source>
        <translation>かな</translation>
    </message>
    <message>
        <source>Ro</source>
        <translation>ろ</translation>
    </message>
    <message>
        <source>Henkan</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Muhenkan</source>
        <translation>無変換</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>￥</translation>
    </message>
    <message>
        <source>Keypad Equals</source>
        <translation>テンキー =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>テンキー Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>右Ctrl</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>再生停止</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量ダウン</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量アップ</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Keypad Comma</source>
        <translation>テンキー ,</translation>
    </message>
    <message>
        <source>Keypad Divide</source>
        <translation>テンキー /</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>右Alt</translation>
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
        <translation>上矢印</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左矢印</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右矢印</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下矢印</translation>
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
        <translation>左Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>右Super</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>スリープ解除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>十字キー上</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>十字キー下</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>十字キー左</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>十字キー右</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>左スティック上</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>左スティック下</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>左スティック左</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>左スティック右</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>右スティック上</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>右スティック下</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>右スティック左</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>右スティック右</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>左ショルダー</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>右ショルダー</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>左トリガー</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>右トリガー</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>下ボタン</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>上ボタン</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Backボタン</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Startボタン</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>左スティック押込</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>右スティック押込</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>設定ファイル %1 は新しいバージョンのゲームで書かれています。既定値を使い、ファイルはそのまま残します</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>設定ファイル %1 を読み込めません。既定値を使い、ファイルはそのまま残します</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>設定ファイル %1 は新しいバージョンのゲームで書かれています。%2 として保管し、既定値を使います</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>設定ファイル %1 を読み込めません。%2 として保管し、既定値を使います</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>%1 に記録とリプレイを保存できません。記録とリプレイなしでゲームを続けます</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 は新しいバージョンのゲームで書かれています。ファイルはそのまま残し、記録は上書き保存しません</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>%1 を読み込めません。ファイルはそのまま残し、何も上書き保存しません</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>%1 を読み込めません。%2 として保管し、新しいファイルを作ります</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>このリプレイは現在のゲームと一致しません: 保存時は宝石 %1 個・残り %2 秒でしたが、終了時は宝石 %3 個・残り %4 秒です</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>設定を %1 に書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>リプレイに問題はありません</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>リプレイファイルを読み込めません</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>このファイルは Tamrix のリプレイではありません</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>リプレイは新しいバージョンの Tamrix で保存されています</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>リプレイファイルが壊れています</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>リプレイは別のゲームデータでプレイされました</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>リプレイを使用できません</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>設定を保存できません: %1 はフォルダーです</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>%1 の設定を読み込めないため、そのまま残します。既定値を使い、保存はしません</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>%1 の設定を読み込めません。%2 として保管し、既定値を使います</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>バナー</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>%1 を再生できません: %2。</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Tamrix のバージョン情報</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix バージョン %1。Enter、Esc、クリック、またはコントローラーの下ボタンか右ボタンで閉じます。</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>空に浮かぶ島で、宝石に囲まれたボール。480 秒以内に 200 個の宝石のうち 150 個を集めよう。矢印キーまたはテンキーでボールを転がし、A と D またはテンキーの 7 と 9 で向きを変え、スペースでジャンプ、R でリスタート、F で全画面になります。コントローラーでは左スティックまたは十字キーで転がし、右スティックまたは L/R ボタンで向きを変え、下ボタンでジャンプ、Back でリスタート、Start でニューゲームです。</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>ゲームの遊び方を変えるアシスト機能です：遅いゲームスピード、目立つ宝石。</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>ゲームスピード</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>ゲームが進む速さです。遅くすると、反応する時間に余裕ができます。</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>100%（標準）(&amp;1)</translation>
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
        <translation>新しいスピードは次のニューゲームから有効になり、プレイ中のゲームには反映されません。タイマーはゲーム内の時間で進むため、遅いゲームほど長く続きます。遅いスピードでの記録は別に保存され、そのスピードも表示されます。通常スピードでのベストクリアのゴーストと競走するのは、通常スピードのゲームだけです。</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>宝石を地面から目立たせる(&amp;J)</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>宝石を地面よりずっと明るく描きます。宝石の赤色が見えにくいプレイヤー向けです。</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>左旋回</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>右旋回</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>リスタート</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>ニューゲーム</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>ゴーストボール</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>ゲーム内の各アクションに割り当てるキーとコントローラーの入力です。</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>キー（サブ）</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>パッド（サブ）</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>各アクションのキーとパッド入力です。キーのセルでEnterを押してから、使うキーを押してください。Escを押すとセルは元のままです。</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1、パッド入力 %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc、Alt+Tab、Alt+F4 とパッドの右ボタン（East Button）の役割は変わりません。</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>選んだセルのキーを解除します。どのアクションにも少なくとも1つのキーが残ります。</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>キー入力待ち…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>「%1」に使うキーを押してください。Escを押すと %2 のままです。</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>そのキーは使えません。</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>先に、解除するキーのセルを選んでください。</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>「%1」にはキーが必要です。先に別のキーを割り当ててください。</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 は「%2」に使われなくなりました。</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 は「%2」に使われていたため、「%2」には代わりに %3 を割り当てました。</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 の役割は変更できません。Esc、Alt+Tab、Alt+F4 はアクションに割り当てられません。</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 は「%2」の唯一のキーです。先に「%2」に別のキーを割り当ててください。</translation>
    </message>
    <message>
        <source>Clear &amp;Key</source>
        <translation>キーを解除(&amp;K)</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>ゲームの描画設定です：3D表示の鮮明さ、フレームレート上限、フレームレート表示。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100%（最も鮮明）</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50%（最速）</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>レンダースケール</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>3D表示を少ないピクセル数で描いて拡大し、フレームレートを上げます。スコアとタイマーは鮮明なままです。「自動」では、フレームの描画が遅れている間だけスケールを下げます。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>フレームレート上限</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>1秒間に描くフレーム数の上限です。消費電力を抑え、コンピューターの発熱を減らします。</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>フレームレートを表示(&amp;F) (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>フレームレートを表示</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>ゲーム画面の隅に1秒あたりのフレーム数を表示します。ゲーム中はF9キーでも切り替えられます。</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>レンダースケール(&amp;R):</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>フレームレート上限(&amp;P):</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>ゲームの設定です：ゴーストボールとゲームの言語。</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>ベストクリアのゴーストを表示(&amp;H)</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>最速クリアのボールが半透明で自分のボールと並んで走ります。ゲーム中はGキーでも切り替えられます。</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>ゲームのウィンドウとテキストの言語です。次回の起動から反映されます。</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>新しい言語は Tamrix の次回起動時から使われます。</translation>
    </message>
</context>
<context>
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>DirectInput を初期化できません!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>ゲーム画面と、その上のボタンです。Alt+F、Alt+I、Alt+O、Alt+B でボタンを押せます。コントローラーでは Start を1秒押し続けるとボタンに移動できます。</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>全画面(&amp;F)</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>Direct 3D
デバイス(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>設定(&amp;O)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>ゲームを全画面でプレイします。Esc で戻ります。</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Direct 3D デバイス</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>ディスプレイアダプター、全画面モード、デバイスのオプションを選びます。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>音量、キー、ゲームスピード、描画方法を設定します。</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>バージョン情報を開きます。</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>ゲームのロゴ。</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>ボールのゲーム。矢印キーまたはテンキーの 8、2、4、6 でボールを押し、A と D またはテンキーの 7 と 9 で向きを変え、スペースでジャンプ、R でリスタート、F で全画面になります。</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>プレイ開始 - 全画面モード</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>D3D デバイスとオプションを選択</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>設定：サウンド、操作、ゲームスピード、画面</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>ゲームのサウンド、操作、スピード、画面の設定です。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>項目ごとに1ページずつ分かれた設定です。</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>操作(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>アシスト(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>画面(&amp;D)</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>表示中の設定を保存して閉じます。</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>設定を元に戻して閉じます。</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>すべてのページにゲームの初期設定を表示します。OKで保存します。</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>ゲームの音量です：全体、音楽、効果音。</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Master volume:</source>
        <translation>マスター音量(&amp;M):</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>ゲームのすべての音の音量</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>音楽の音量(&amp;U):</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>BGM の音量</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>効果音の音量(&amp;E):</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>ゲームの効果音の音量：宝石を取る音、ボールの音、心臓の鼓動、エンディングの音</translation>
    </message>
</context>
</TS>
