<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ReportPage</name>
    <message>
        <source>Baseline</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>Heating line</source>
        <translation>Heizgerade</translation>
    </message>
    <message>
        <source>Cooling curve</source>
        <translation>Abkühlkurve</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Calorimetry: </source>
        <translation>Kalorimetrie: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Measurement of %1 (%2 samples)</source>
        <translation>Messung vom %1 (%2 Messpunkte)</translation>
    </message>
    <message>
        <source>Names: </source>
        <translation>Namen: </translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>%1 s to %2 s</source>
        <translation>%1 s bis %2 s</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Messpunkte</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>unknown: </source>
        <translation>unbekannt: </translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ResultsOutput</name>
    <message>
        <source>Cannot write &quot;%1&quot;! (%2)</source>
        <translation>„%1“ kann nicht geschrieben werden! (%2)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>There is no calibration to save yet: fit a heating line and a cooling curve of a calibration run, or take its energy balance.</source>
        <translation>Es gibt noch keine Kalibrierung zum Speichern: Heizgerade und Abkühlkurve einer Kalibriermessung anpassen oder ihre Energiebilanz übernehmen.</translation>
    </message>
    <message>
        <source>Save calibration</source>
        <translation>Kalibrierung speichern</translation>
    </message>
    <message>
        <source>Calibration files (*.cal)</source>
        <translation>Kalibrierdateien (*.cal)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;! (%2)</source>
        <translation>„%1“ kann nicht geöffnet werden! (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no calibration: %2.</source>
        <translation>„%1“ enthält keine Kalibrierung: %2.</translation>
    </message>
    <message>
        <source>Calorimetry: </source>
        <translation>Kalorimetrie: </translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>No calibration for the integral yet: fit a heating line and a cooling curve of a calibration run, or take its energy balance.</source>
        <translation>Noch keine Kalibrierung für das Integral: Heizgerade und Abkühlkurve einer Kalibriermessung anpassen oder ihre Energiebilanz übernehmen.</translation>
    </message>
    <message>
        <source>Calibration for the integral: C_p = %1 J/°C, α = %2 W/°C%3 — %4</source>
        <translation>Kalibrierung für das Integral: C_p = %1 J/°C, α = %2 W/°C%3 — %4</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>der Messung</translation>
    </message>
    <message>
        <source>the method&apos;s, from %1 (heating line %2, cooling curve %3)</source>
        <translation>die des Verfahrens, aus %1 (Heizgerade %2, Abkühlkurve %3)</translation>
    </message>
    <message>
        <source>the latest fits of %1 (heating line %2, cooling curve %3), chosen</source>
        <translation>die letzten Anpassungen von %1 (Heizgerade %2, Abkühlkurve %3), gewählt</translation>
    </message>
    <message>
        <source>the energy balance&apos;s, from %1 (the whole run)</source>
        <translation>die der Energiebilanz, aus %1 (die ganze Messung)</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>from %1: %2</source>
        <translation>aus %1: %2</translation>
    </message>
    <message>
        <source>given</source>
        <translation>vorgegeben</translation>
    </message>
</context>
<context>
    <name>StepButtons</name>
    <message>
        <source>Interval of &quot;%1&quot;</source>
        <translation>Intervall von „%1“</translation>
    </message>
    <message>
        <source>Start of the interval [s]:</source>
        <translation>Beginn des Intervalls [s]:</translation>
    </message>
    <message>
        <source>End of the interval [s]:</source>
        <translation>Ende des Intervalls [s]:</translation>
    </message>
    <message>
        <source>Markers at %1 s and %2 s: press &quot;%3&quot; again (Enter) to run it.</source>
        <translation>Marker bei %1 s und %2 s: „%3“ erneut drücken (Eingabetaste), um den Schritt auszuführen.</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Time of the marker [s]:</source>
        <translation>Zeit des Markers [s]:</translation>
    </message>
    <message>
        <source>The time must lie between %1 s and %2 s!</source>
        <translation>Die Zeit muss zwischen %1 s und %2 s liegen!</translation>
    </message>
    <message>
        <source>Press a step&apos;s button first; then &quot;Suggest intervals&quot; places its markers.</source>
        <translation>Zuerst die Taste eines Schritts drücken; dann setzt „Intervalle vorschlagen“ seine Marker.</translation>
    </message>
    <message>
        <source>No interval to suggest for this step.</source>
        <translation>Für diesen Schritt gibt es kein Intervall vorzuschlagen.</translation>
    </message>
    <message>
        <source>
Mark the cooling curve after its peak, where the temperature falls steadily, up to the end of the measurement.</source>
        <translation>
Die Abkühlkurve nach ihrem Maximum markieren, wo die Temperatur stetig fällt, bis zum Ende der Messung.</translation>
    </message>
    <message>
        <source>
Evaluate a calibration run first (&quot;Fit base&quot;, &quot;Fit linear&quot; and &quot;Fit exp.&quot;), or take its energy balance as the calibration in the Results window; then load this measurement and press &quot;Integral&quot;.</source>
        <translation>
Zuerst eine Kalibriermessung auswerten („Basislinie“, „Heizgerade“ und „Abkühlung“) oder im Ergebnisfenster ihre Energiebilanz als Kalibrierung nehmen; dann diese Messung laden und „Integral“ drücken.</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Select interval</source>
        <translation>Intervall wählen</translation>
    </message>
    <message>
        <source>Fit base</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>Fit linear</source>
        <translation>Heizgerade</translation>
    </message>
    <message>
        <source>Fit exp.</source>
        <translation>Abkühlung</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>The parameters of the calorimeter are not determined!</source>
        <translation>Die Kenngrößen des Kalorimeters sind nicht bestimmt!</translation>
    </message>
    <message>
        <source>The measurement holds no samples!</source>
        <translation>Die Messung enthält keine Messpunkte!</translation>
    </message>
    <message>
        <source>Run &quot;Fit base&quot; first!</source>
        <translation>Zuerst „Basislinie“ ausführen!</translation>
    </message>
    <message>
        <source>Run &quot;Fit linear&quot; first!</source>
        <translation>Zuerst „Heizgerade“ ausführen!</translation>
    </message>
    <message>
        <source>Run &quot;Fit exp&quot; first!</source>
        <translation>Zuerst „Abkühlung“ ausführen!</translation>
    </message>
    <message>
        <source>The interval holds too few samples for this fit!</source>
        <translation>Das Intervall enthält zu wenige Messpunkte für diese Anpassung!</translation>
    </message>
    <message>
        <source>The fit failed: the samples of this interval are degenerate!</source>
        <translation>Die Anpassung ist gescheitert: die Messpunkte dieses Intervalls sind entartet!</translation>
    </message>
    <message>
        <source>The fit cannot start from this interval!</source>
        <translation>Die Anpassung kann von diesem Intervall aus nicht beginnen!</translation>
    </message>
    <message>
        <source>The fit did not converge on this interval!</source>
        <translation>Die Anpassung ist auf diesem Intervall nicht konvergiert!</translation>
    </message>
    <message>
        <source>The heater is off in this interval!</source>
        <translation>Der Heizer ist in diesem Intervall aus!</translation>
    </message>
    <message>
        <source>The temperature does not rise in this interval!</source>
        <translation>Die Temperatur steigt in diesem Intervall nicht!</translation>
    </message>
    <message>
        <source>The heat capacity is not a finite number (is R near 0?); the step is refused!</source>
        <translation>Die Wärmekapazität ist keine endliche Zahl (ist R nahe 0?); der Schritt wird abgelehnt!</translation>
    </message>
    <message>
        <source>The sample at %1 s lies beyond ±1000 °C (T = %2 °C); the step is refused!</source>
        <translation>Der Messpunkt bei %1 s liegt jenseits von ±1000 °C (T = %2 °C); der Schritt wird abgelehnt!</translation>
    </message>
    <message>
        <source>The heater is on in this interval (at %1 s): this fit needs the calorimeter without heating; move the interval off the heating!</source>
        <translation>Der Heizer ist in diesem Intervall an (bei %1 s): diese Anpassung braucht das Kalorimeter ohne Heizung; das Intervall aus der Heizphase schieben!</translation>
    </message>
    <message>
        <source> The step is refused!</source>
        <translation> Der Schritt wird abgelehnt!</translation>
    </message>
    <message>
        <source>The cooling curve was found from a second start (its asymptote taken from the curve itself, not from the outside sensor).</source>
        <translation>Die Abkühlkurve wurde von einem zweiten Startwert aus gefunden (ihre Asymptote aus der Kurve selbst, nicht vom Außensensor).</translation>
    </message>
    <message>
        <source>α uses the calibration&apos;s C_p.</source>
        <translation>α verwendet das C_p der Kalibrierung.</translation>
    </message>
    <message>
        <source>α is not computed: neither a heating line of this measurement nor a calibration gives C_p.</source>
        <translation>α wird nicht berechnet: weder eine Heizgerade dieser Messung noch eine Kalibrierung liefert C_p.</translation>
    </message>
    <message>
        <source>A new calibration starts: the calibration in use (%1) no longer serves &quot;Integral&quot;; the next heating line and cooling fit set C_p and α. &quot;Use the previous calibration&quot; brings it back.</source>
        <translation>Eine neue Kalibrierung beginnt: die verwendete Kalibrierung (%1) dient „Integral“ nicht mehr; die nächste Heizgerade und Abkühlkurve setzen C_p und α. „Vorige Kalibrierung verwenden“ holt sie zurück.</translation>
    </message>
    <message>
        <source>A new calibration starts: the next heating line and cooling fit set C_p and α for the integral.</source>
        <translation>Eine neue Kalibrierung beginnt: die nächste Heizgerade und Abkühlkurve setzen C_p und α für das Integral.</translation>
    </message>
    <message>
        <source>, about %1 W</source>
        <translation>, etwa %1 W</translation>
    </message>
    <message>
        <source> The stated offset of the sensors (u = %1 K) covers it.</source>
        <translation> Der angegebene Versatz der Sensoren (u = %1 K) deckt das ab.</translation>
    </message>
    <message>
        <source> The stated offset of the sensors (u = %1 K) does not cover it.</source>
        <translation> Der angegebene Versatz der Sensoren (u = %1 K) deckt das nicht ab.</translation>
    </message>
    <message>
        <source>The calorimeter settles %1 °C %2 the recorded surroundings: a steady power such as stirring%3, or an offset between the calorimeter&apos;s and the outside sensor (the curve cannot tell the two apart), or cooling that is not Newtonian; α and Q may be off!%4</source>
        <translation>Das Kalorimeter pendelt sich %1 °C %2 der aufgezeichneten Umgebung ein: eine stetige Leistung wie das Rühren%3, ein Versatz zwischen Kalorimeter- und Außensensor (die Kurve kann beides nicht unterscheiden) oder eine nicht newtonsche Abkühlung; α und Q können falsch sein!%4</translation>
    </message>
    <message>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>The temperature of the surroundings changes by %1 °C in this interval; α may be off!</source>
        <translation>Die Temperatur der Umgebung ändert sich in diesem Intervall um %1 °C; α kann falsch sein!</translation>
    </message>
    <message>
        <source>The marker at %1 s lies in a gap without samples (%2 s to %3 s): the interval %4 at the sample at %5 s.</source>
        <translation>Der Marker bei %1 s liegt in einer Lücke ohne Messpunkte (%2 s bis %3 s): das Intervall %4 am Messpunkt bei %5 s.</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>endet</translation>
    </message>
    <message>
        <source>begins</source>
        <translation>beginnt</translation>
    </message>
</context>
<context>
    <name>Uncertainty</name>
    <message>
        <source>samples</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>switching</source>
        <translation>Schaltzeitpunkte</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the thermometer&apos;s scale</source>
        <translation>der Thermometerskala</translation>
    </message>
    <message>
        <source>the sensors&apos; offset</source>
        <translation>des Sensorversatzes</translation>
    </message>
    <message>
        <source>± is the combined standard uncertainty</source>
        <translation>± ist die kombinierte Standardunsicherheit</translation>
    </message>
    <message>
        <source>± is the expanded uncertainty, %1 times the combined standard uncertainty,</source>
        <translation>± ist die erweiterte Unsicherheit, das %1-Fache der kombinierten Standardunsicherheit,</translation>
    </message>
    <message>
        <source> of the samples&apos; scatter</source>
        <translation> aus der Streuung der Messpunkte</translation>
    </message>
    <message>
        <source> and the stated uncertainties of </source>
        <translation> und den angegebenen Unsicherheiten von </translation>
    </message>
    <message>
        <source>; taken as exact: </source>
        <translation>; als exakt genommen: </translation>
    </message>
    <message>
        <source>. Not in it: the bias of the method (the heating line is fitted while the calorimeter already loses heat, about 2 % on C_p in the examples) and the choice of the intervals.</source>
        <translation>. Nicht enthalten: die systematische Abweichung des Verfahrens (die Heizgerade wird angepasst, während das Kalorimeter schon Wärme verliert, etwa 2 % bei C_p in den Beispielen) und die Wahl der Intervalle.</translation>
    </message>
    <message>
        <source>the baseline</source>
        <translation>die Basislinie</translation>
    </message>
    <message>
        <source>; stated: </source>
        <translation>; angegeben: </translation>
    </message>
    <message>
        <source>; exact: </source>
        <translation>; exakt: </translation>
    </message>
    <message>
        <source>%1 holds %2, now %3: press &quot;%4&quot; again to take %5 in.</source>
        <translation>%1 enthält %2, jetzt %3: „%4“ erneut drücken, um %5 zu übernehmen.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source> is unknown: not a finite number</source>
        <translation> ist unbekannt: keine endliche Zahl</translation>
    </message>
    <message>
        <source>Energy balance: C_p = %1 J/°C, α = %2 W/°C</source>
        <translation>Energiebilanz: C_p = %1 J/°C, α = %2 W/°C</translation>
    </message>
    <message>
        <source>misfit: s = %1 °C, r₁ = %2 over %3 samples</source>
        <translation>Restabweichung: s = %1 °C, r₁ = %2 über %3 Messpunkte</translation>
    </message>
    <message>
        <source>the method&apos;s C_p is %1 % higher: its heating line ignores the heat lost meanwhile</source>
        <translation>das C_p des Verfahrens ist %1 % höher: seine Heizgerade übersieht die währenddessen verlorene Wärme</translation>
    </message>
    <message>
        <source>the method&apos;s C_p is %1 % lower than the energy balance&apos;s</source>
        <translation>das C_p des Verfahrens ist %1 % niedriger als das der Energiebilanz</translation>
    </message>
</context>
<context>
    <name>gui::ResultsPresenter</name>
    <message>
        <source>The energy balance&apos;s C_p, α and P₀ are now the calibration for the integral.</source>
        <translation>C_p, α und P₀ der Energiebilanz sind jetzt die Kalibrierung für das Integral.</translation>
    </message>
    <message>
        <source>The latest fits are now the calibration.</source>
        <translation>Die letzten Anpassungen sind jetzt die Kalibrierung.</translation>
    </message>
    <message>
        <source>The method&apos;s calibration is in use again.</source>
        <translation>Die Kalibrierung des Verfahrens wird wieder verwendet.</translation>
    </message>
    <message>
        <source> Q could not be computed with it: press &quot;Integral&quot; again.</source>
        <translation> Q konnte damit nicht berechnet werden: „Integral“ erneut drücken.</translation>
    </message>
    <message>
        <source>Start a new calibration</source>
        <translation>Neue Kalibrierung beginnen</translation>
    </message>
    <message>
        <source>Use the previous calibration</source>
        <translation>Vorige Kalibrierung verwenden</translation>
    </message>
    <message>
        <source>The previous calibration is in use again.</source>
        <translation>Die vorige Kalibrierung wird wieder verwendet.</translation>
    </message>
</context>
<context>
    <name>gui::ResultsWindow</name>
    <message>
        <source>No uncertainty: </source>
        <translation>Keine Unsicherheit: </translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Use as calibration</source>
        <translation>Als Kalibrierung nehmen</translation>
    </message>
    <message>
        <source>Take C_p and α of the latest fits as the calibration that &quot;Integral&quot; uses</source>
        <translation>C_p und α der letzten Anpassungen als Kalibrierung nehmen, die „Integral“ verwendet</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Value ± uncertainty</source>
        <translation>Wert ± Unsicherheit</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Each input&apos;s share of the variance of the selected result</source>
        <translation>Anteil jeder Eingangsgröße an der Varianz des gewählten Ergebnisses</translation>
    </message>
    <message>
        <source>Take the energy balance&apos;s C_p and α as the calibration that &quot;Integral&quot; uses</source>
        <translation>C_p und α der Energiebilanz als Kalibrierung nehmen, die „Integral“ verwendet</translation>
    </message>
    <message>
        <source>Use the previous calibration</source>
        <translation>Vorige Kalibrierung verwenden</translation>
    </message>
    <message>
        <source>Bring back the calibration that the new baseline set aside, and with it &quot;Integral&quot;</source>
        <translation>Die Kalibrierung zurückholen, die die neue Basislinie beiseitegelegt hat, und mit ihr „Integral“</translation>
    </message>
    <message>
        <source>Use the method&apos;s calibration</source>
        <translation>Kalibrierung des Verfahrens verwenden</translation>
    </message>
    <message>
        <source>Go back to the calibration of the heating line and cooling fit</source>
        <translation>Zur Kalibrierung aus Heizgerade und Abkühlkurve zurückkehren</translation>
    </message>
    <message>
        <source>Suggest intervals</source>
        <translation>Intervalle vorschlagen</translation>
    </message>
    <message>
        <source>Put the markers of the step being selected where the program would place them (Ctrl+I)</source>
        <translation>Die Marker des gerade gewählten Schritts dorthin setzen, wo das Programm sie setzen würde (Strg+I)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, ready to paste into a spreadsheet (Ctrl+C)</source>
        <translation>Die Tabelle in die Zwischenablage legen, zum Einfügen in eine Tabellenkalkulation (Strg+C)</translation>
    </message>
    <message>
        <source>Names or group, for the report</source>
        <translation>Namen oder Gruppe, für das Protokoll</translation>
    </message>
    <message>
        <source>The students&apos; names or group, printed on the report</source>
        <translation>Namen der Studierenden oder Gruppe, auf dem Protokoll gedruckt</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <source>Save this evaluation as a one-page PDF report to hand in</source>
        <translation>Diese Auswertung als einseitiges PDF-Protokoll zur Abgabe speichern</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print this evaluation&apos;s one-page report (Ctrl+P)</source>
        <translation>Das einseitige Protokoll dieser Auswertung drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Write the table, as Copy puts it, to a CSV file for a spreadsheet</source>
        <translation>Die Tabelle, wie „Kopieren“ sie liefert, als CSV-Datei für eine Tabellenkalkulation schreiben</translation>
    </message>
    <message>
        <source>Save calibration…</source>
        <translation>Kalibrierung speichern…</translation>
    </message>
    <message>
        <source>Keep the calibration in use in a file, for the sample of another day</source>
        <translation>Die verwendete Kalibrierung in einer Datei aufbewahren, für die Probe eines anderen Tages</translation>
    </message>
    <message>
        <source>Load calibration…</source>
        <translation>Kalibrierung laden…</translation>
    </message>
    <message>
        <source>Take a calibration kept in a file, with the stated uncertainties it took in</source>
        <translation>Eine in einer Datei aufbewahrte Kalibrierung übernehmen, mit den angegebenen Unsicherheiten, die sie enthielt</translation>
    </message>
    <message>
        <source>Results of </source>
        <translation>Ergebnisse von </translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>Heating line</source>
        <translation>Heizgerade</translation>
    </message>
    <message>
        <source>Cooling curve</source>
        <translation>Abkühlkurve</translation>
    </message>
    <message>
        <source>%1: n = %2, s = %3 °C, r₁ = %4</source>
        <translation>%1: n = %2, s = %3 °C, r₁ = %4</translation>
    </message>
    <message>
        <source>T − T_out [°C]</source>
        <translation>T − T_out [°C]</translation>
    </message>
    <message>
        <source>Residual [°C]</source>
        <translation>Residuum [°C]</translation>
    </message>
    <message>
        <source>The latest fits give C_p = %1 J/°C, α = %2 W/°C, more than their uncertainty away from the calibration in use.</source>
        <translation>Die letzten Anpassungen ergeben C_p = %1 J/°C, α = %2 W/°C, mehr als ihre Unsicherheit von der verwendeten Kalibrierung entfernt.</translation>
    </message>
    <message>
        <source>Bring back the calibration that the new baseline set aside (%1), and with it &quot;Integral&quot;</source>
        <translation>Die Kalibrierung zurückholen, die die neue Basislinie beiseitegelegt hat (%1), und mit ihr „Integral“</translation>
    </message>
    <message>
        <source>, P₀ = %1 W (whole run, %2)</source>
        <translation>, P₀ = %1 W (ganze Messung, %2)</translation>
    </message>
    <message>
        <source>No energy balance: </source>
        <translation>Keine Energiebilanz: </translation>
    </message>
    <message>
        <source>The energy balance&apos;s C_p, α and P₀ are the calibration in use</source>
        <translation>C_p, α und P₀ der Energiebilanz sind die verwendete Kalibrierung</translation>
    </message>
    <message>
        <source>Take the energy balance&apos;s C_p, α and P₀ as the calibration that &quot;Integral&quot; uses</source>
        <translation>C_p, α und P₀ der Energiebilanz als Kalibrierung nehmen, die „Integral“ verwendet</translation>
    </message>
    <message>
        <source>Residuals of the latest fit</source>
        <translation>Residuen der letzten Anpassung</translation>
    </message>
    <message>
        <source>%1 points from %2 s to %3 s, within ±%4 °C</source>
        <translation>%1 Punkte von %2 s bis %3 s, innerhalb ±%4 °C</translation>
    </message>
</context>
<context>
    <name>gui::Tmain</name>
    <message>
        <source>Calorimetry</source>
        <translation>Kalorimetrie</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>T heater [°C]</source>
        <translation>T Heizer [°C]</translation>
    </message>
    <message>
        <source>U [V]</source>
        <translation>U [V]</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>ReLoad</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>R (Ohm)</source>
        <translation>R (Ohm)</translation>
    </message>
    <message>
        <source>u(R) Ω</source>
        <translation>u(R) Ω</translation>
    </message>
    <message>
        <source>Standard uncertainty of the heater resistance R, ohms; 0: R is exact</source>
        <translation>Standardunsicherheit des Heizwiderstands R in Ohm; 0: R ist exakt</translation>
    </message>
    <message>
        <source>u(U)/U</source>
        <translation>u(U)/U</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the measured voltage, one scale for every reading: 0.005 for 0.5 %; 0: exact</source>
        <translation>Relative Standardunsicherheit der gemessenen Spannung, ein Skalenfehler für jede Ablesung: 0.005 für 0,5 %; 0: exakt</translation>
    </message>
    <message>
        <source>u(T) K</source>
        <translation>u(T) K</translation>
    </message>
    <message>
        <source>Standard uncertainty of a temperature difference read by the thermometer, K (its offset cancels); 0: exact</source>
        <translation>Standardunsicherheit einer vom Thermometer abgelesenen Temperaturdifferenz in K (sein Nullpunktfehler hebt sich auf); 0: exakt</translation>
    </message>
    <message>
        <source>u(T)
scale</source>
        <translation>u(T)
Skala</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the thermometer&apos;s scale, shared by every temperature difference of both sensors: 0.002 for 0.2 %; it largely cancels between a calibration and a sample; 0: exact</source>
        <translation>Relative Standardunsicherheit der Thermometerskala, gemeinsam für jede Temperaturdifferenz beider Sensoren: 0.002 für 0,2 %; sie hebt sich zwischen Kalibrierung und Probe weitgehend auf; 0: exakt</translation>
    </message>
    <message>
        <source>u(T)
offset K</source>
        <translation>u(T)
Offset K</translation>
    </message>
    <message>
        <source>Standard uncertainty of the offset between the calorimeter&apos;s and the outside sensor, K; 0: exact</source>
        <translation>Standardunsicherheit des Versatzes zwischen Kalorimeter- und Außensensor in K; 0: exakt</translation>
    </message>
    <message>
        <source>; the steps that follow take it in</source>
        <translation>; die folgenden Schritte berücksichtigen sie</translation>
    </message>
    <message>
        <source>Switch between the program&apos;s set-points (Remote) and the instrument&apos;s own knobs (Manual)</source>
        <translation>Zwischen den Sollwerten des Programms (Fern) und den Reglern des Geräts (Manuell) umschalten</translation>
    </message>
    <message>
        <source>Send the heater&apos;s target temperature from the edit beside it</source>
        <translation>Die Solltemperatur des Heizers aus dem Feld daneben senden</translation>
    </message>
    <message>
        <source>Switch the heater output voltage on (red) or off during a run</source>
        <translation>Die Heizspannung während einer Messung ein- (rot) oder ausschalten</translation>
    </message>
    <message>
        <source>Target temperature of the heater, °C; Enter sends it</source>
        <translation>Solltemperatur des Heizers in °C; Eingabetaste sendet sie</translation>
    </message>
    <message>
        <source>Heater output voltage, V; Enter sends it</source>
        <translation>Heizspannung in V; Eingabetaste sendet sie</translation>
    </message>
    <message>
        <source>Temperature of the heater</source>
        <translation>Temperatur des Heizers</translation>
    </message>
    <message>
        <source>Heater output voltage</source>
        <translation>Heizspannung</translation>
    </message>
    <message>
        <source>Temperature of the calorimeter</source>
        <translation>Temperatur des Kalorimeters</translation>
    </message>
    <message>
        <source>Voltage of the power supply</source>
        <translation>Spannung des Netzteils</translation>
    </message>
    <message>
        <source>Heating time of the latest sample</source>
        <translation>Heizzeit des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Instrument time of the latest sample</source>
        <translation>Gerätezeit des letzten Messpunkts</translation>
    </message>
    <message>
        <source>End the program, asking first to save an unsaved measurement (Ctrl+Q)</source>
        <translation>Das Programm beenden, vorher wird nach dem Speichern einer ungespeicherten Messung gefragt (Strg+Q)</translation>
    </message>
    <message>
        <source>Start or stop recording a measurement</source>
        <translation>Die Aufnahme einer Messung starten oder beenden</translation>
    </message>
    <message>
        <source>Save the measurement to a file (Ctrl+S)</source>
        <translation>Die Messung in eine Datei speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Load a measurement file (Ctrl+O)</source>
        <translation>Eine Messdatei laden (Strg+O)</translation>
    </message>
    <message>
        <source>Save the chart with its results as a picture in the working directory (Ctrl+E)</source>
        <translation>Das Diagramm mit seinen Ergebnissen als Bild im Arbeitsverzeichnis speichern (Strg+E)</translation>
    </message>
    <message>
        <source>Fit a straight line to the drift before heating: press, place the markers, press again</source>
        <translation>Eine Gerade an die Drift vor dem Heizen anpassen: drücken, Marker setzen, erneut drücken</translation>
    </message>
    <message>
        <source>Fit the heating line and compute the heat capacity C_p</source>
        <translation>Die Heizgerade anpassen und die Wärmekapazität C_p berechnen</translation>
    </message>
    <message>
        <source>Fit the exponential cooling curve and compute the heat-loss coefficient</source>
        <translation>Die exponentielle Abkühlkurve anpassen und den Wärmeverlustkoeffizienten berechnen</translation>
    </message>
    <message>
        <source>Integrate the excess temperature and compute the released heat Q</source>
        <translation>Die Übertemperatur integrieren und die freigesetzte Wärme Q berechnen</translation>
    </message>
    <message>
        <source>Show every result with its uncertainty, the fits&apos; residuals, and copy them (Ctrl+R)</source>
        <translation>Jedes Ergebnis mit seiner Unsicherheit und die Residuen der Anpassungen zeigen und kopieren (Strg+R)</translation>
    </message>
    <message>
        <source>Resistance of the heater</source>
        <translation>Widerstand des Heizers</translation>
    </message>
    <message>
        <source>Heater resistance R in ohms, used for the heat capacity; Enter applies it</source>
        <translation>Heizwiderstand R in Ohm, für die Wärmekapazität; Eingabetaste übernimmt ihn</translation>
    </message>
    <message>
        <source>Highest temperature shown on the chart, °C; Enter applies it</source>
        <translation>Höchste im Diagramm gezeigte Temperatur in °C; Eingabetaste übernimmt sie</translation>
    </message>
    <message>
        <source>Lowest temperature shown on the chart, °C; Enter applies it</source>
        <translation>Niedrigste im Diagramm gezeigte Temperatur in °C; Eingabetaste übernimmt sie</translation>
    </message>
    <message>
        <source>Latest time shown on the chart, s; Enter applies it</source>
        <translation>Späteste im Diagramm gezeigte Zeit in s; Eingabetaste übernimmt sie</translation>
    </message>
    <message>
        <source> (Enter: type the interval&apos;s times)</source>
        <translation> (Eingabetaste: Zeiten des Intervalls eintippen)</translation>
    </message>
    <message>
        <source>Heater target temperature, °C</source>
        <translation>Solltemperatur des Heizers, °C</translation>
    </message>
    <message>
        <source>Heater output voltage, V</source>
        <translation>Heizspannung, V</translation>
    </message>
    <message>
        <source>Heater temperature of the latest sample</source>
        <translation>Heizertemperatur des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Heater output voltage of the latest sample</source>
        <translation>Heizspannung des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Calorimeter temperature of the latest sample</source>
        <translation>Kalorimetertemperatur des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Outside temperature of the latest sample</source>
        <translation>Außentemperatur des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Power-supply voltage of the latest sample</source>
        <translation>Netzteilspannung des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Heater resistance R, ohms</source>
        <translation>Heizwiderstand R, Ohm</translation>
    </message>
    <message>
        <source>Standard uncertainty of R, ohms</source>
        <translation>Standardunsicherheit von R, Ohm</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the voltage</source>
        <translation>Relative Standardunsicherheit der Spannung</translation>
    </message>
    <message>
        <source>Standard uncertainty of a temperature difference, kelvin</source>
        <translation>Standardunsicherheit einer Temperaturdifferenz, Kelvin</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the thermometer&apos;s scale</source>
        <translation>Relative Standardunsicherheit der Thermometerskala</translation>
    </message>
    <message>
        <source>Standard uncertainty of the sensors&apos; offset, kelvin</source>
        <translation>Standardunsicherheit des Sensorversatzes, Kelvin</translation>
    </message>
    <message>
        <source>Highest temperature shown on the chart, °C</source>
        <translation>Höchste im Diagramm gezeigte Temperatur, °C</translation>
    </message>
    <message>
        <source>Lowest temperature shown on the chart, °C</source>
        <translation>Niedrigste im Diagramm gezeigte Temperatur, °C</translation>
    </message>
    <message>
        <source>Latest time shown on the chart, s</source>
        <translation>Späteste im Diagramm gezeigte Zeit, s</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Temperaturdiagramm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The calorimeter&apos;s and the outside temperature against time, %1 samples</source>
        <translation>Kalorimeter- und Außentemperatur über der Zeit, %1 Messpunkte</translation>
    </message>
    <message>
        <source>markers at %1 s and %2 s; the arrow keys move the selected one</source>
        <translation>Marker bei %1 s und %2 s; die Pfeiltasten verschieben den gewählten</translation>
    </message>
    <message>
        <source>Labels the heater resistance R beside it</source>
        <translation>Beschriftet den Heizwiderstand R daneben</translation>
    </message>
    <message>
        <source>Labels the heater temperature read-out beside it</source>
        <translation>Beschriftet die Anzeige der Heizertemperatur daneben</translation>
    </message>
    <message>
        <source>Labels the heater voltage read-out beside it</source>
        <translation>Beschriftet die Anzeige der Heizspannung daneben</translation>
    </message>
    <message>
        <source>Outside temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>The calibration %1 is in use.</source>
        <translation>Die Kalibrierung %1 wird verwendet.</translation>
    </message>
    <message>
        <source>Folder for this session&apos;s measurements and pictures (Cancel keeps the program&apos;s)</source>
        <translation>Ordner für die Messungen und Bilder dieser Sitzung (Abbrechen behält den des Programms)</translation>
    </message>
    <message>
        <source>Cannot connect to USB</source>
        <translation>Keine Verbindung über USB</translation>
    </message>
    <message>
        <source>A port came back without the instrument: </source>
        <translation>Ein Anschluss ist ohne das Messgerät zurückgekehrt: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The instrument is back on %1%2; the heater is off until you switch it on again.</source>
        <translation>Das Messgerät ist wieder an %1%2; der Heizer bleibt aus, bis Sie ihn wieder einschalten.</translation>
    </message>
    <message>
        <source>: the run goes on</source>
        <translation>: die Messung läuft weiter</translation>
    </message>
    <message>
        <source>The measurement is full (%1 samples): each further sample replaces the newest one. Save it and start a new run to keep recording.</source>
        <translation>Die Messung ist voll (%1 Messpunkte): jeder weitere Messpunkt ersetzt den neuesten. Speichern und eine neue Messung starten, um weiter aufzunehmen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Calorimetry — </source>
        <translation>Kalorimetrie — </translation>
    </message>
    <message>
        <source>The recovery journal &quot;%1&quot; is larger than a run of %2 samples can make it, and is not read</source>
        <translation>Das Wiederherstellungsprotokoll „%1“ ist größer, als eine Messung mit %2 Messpunkten es machen kann, und wird nicht gelesen</translation>
    </message>
    <message>
        <source>The recovery journal &quot;%1&quot; holds no sample that can be read</source>
        <translation>Das Wiederherstellungsprotokoll „%1“ enthält keinen lesbaren Messpunkt</translation>
    </message>
    <message>
        <source>; it is set aside as &quot;%1&quot;.</source>
        <translation>; es wird als „%1“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>; it could not be set aside (%1): move it away by hand.</source>
        <translation>; es konnte nicht beiseitegelegt werden (%1): bitte von Hand verschieben.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>A measurement recorded on %1 with %2 samples was not saved. Recover it?</source>
        <translation>Eine am %1 aufgenommene Messung mit %2 Messpunkten wurde nicht gespeichert. Wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>%1 of the recovery journal &quot;%2&quot; cannot be read and %3 left out; the %4 samples around %5 are recovered.</source>
        <translation>%1 des Wiederherstellungsprotokolls „%2“ %3 nicht lesbar und ausgelassen; die %4 Messpunkte um %5 herum werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>Lines </source>
        <translation>Zeilen </translation>
    </message>
    <message>
        <source>is</source>
        <translation>ist</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sind</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
</context>
</TS>
