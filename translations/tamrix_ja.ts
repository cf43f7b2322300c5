<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ControlsPage</name>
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
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>ゴーストボール</translation>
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
        <source>C&amp;lear Key</source>
        <translation>キーを解除(&amp;K)</translation>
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
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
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
        <translation>項目ごとに1ページずつ分かれたオプションです。</translation>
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
        <translation>表示中のオプションを保存して閉じます。</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>オプションを元に戻して閉じます。</translation>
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
</context>
</TS>
